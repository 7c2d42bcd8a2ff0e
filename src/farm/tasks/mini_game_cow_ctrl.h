#pragma once

#include <optional>

#include "farm/tasks/base_mini_game_ctrl.h"

/// The cows' task: each long pull downwards squeezes out a fifth of a bucket.
class MiniGameCowCtrl : public BaseMiniGameCtrl {
public:
    void Init(AnimalType type) override;
    void OnFrame() override;

    float milkProgress = 0;  // of the present bucket

private:
    void PreStart() override;
    void MoveHand();
    void ReadFinger();
    void StartSqueeze();
    void Squeeze();
    Routine ExchangeBucket();
    void EmptyBucket();

    // These take a share from 0 to 1, and deform by scale.
    void MilkProgress(float progress);
    void SetJet(float strength);

    Handle<Node> bucketTr, udder, milk, milkLine, handTr;
    Handle<Animator> animHand;
    Handle<ParticleSystem> psMilk;
    Vec3 defaultBucketPoint{0}, defaultHandPos{0};
    float milkMin = 0, milkMax = 0;

    std::optional<Vec2> firstInputPos;
    Vec2 inputPos{0};
    float offsetY = 1;  // pixels of a full pull
    float handProgress = 0, handVelocity = 0;
    float smrProgress = 0, velocity = 0;  // the level that is shown
    float curTime = 0;
    bool inMilking = false, inCollect = false;
};
