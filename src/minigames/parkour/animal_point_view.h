#pragma once

#include "engine/anim/tween.h"
#include "framework/prelude.h"

class FxEarnProxy;
namespace engine {
class Collider;
}

namespace ParkourGame {

class PlayerProxy;

/// One slot of the row, and the chicken in it.
class AnimalPointView : public Tracked {
public:
    AnimalPointView(PlayerProxy& row, Node& slot);

    /// With `isInit` it jumps to its place; otherwise it slides there.
    void SetData(int slotIndex, int lv, bool isInit);
    /// Empties the slot and hands it back to the row.
    void ClearData();
    Vec3 Position() const;

    void OnUpdate();
    /// Turns towards where the row is heading; `offset` is how far the row lies to the right of that.
    void Rotate(float offset);

    /// In a full row: the old chicken merges with the new one, or is left behind.
    void ChangeAnimal(int lv, bool isMerge);
    void MergeTo(AnimalPointView& view, float time, std::function<void()> callback);
    /// Ends a merge slide at once.
    void ResetAnim();
    /// Sends the chicken flying, away from `hitPos`.
    void Hit(Vec3 hitPos);

    /// Jumps onto the platform ahead of the row's position `pos`.
    void Complete(Vec3 pos, float time);
    void CompleteRot(Vec3 rot, float time);
    void OnCompleteUpdate();

    int index = 0;
    int animalLv = 0;   // 0 when empty
    float curPosX = 0;  // in the row

private:
    static constexpr float smoothTime = 0.1f;

    void RefreshAnimal();
    void RecycleAnimal();
    /// Leaves the model in the scene, on its own.
    Node& ReleaseAnimal();
    void RefreshPos(bool isInit);
    void PlayMergeFx();

    void SpawnEgg();
    FxEarnProxy& GetFxEarn();
    static void Recycle(FxEarnProxy& fxEarn);

    PlayerProxy& playerProxy;
    Handle<Node> itemGo, shadowTr, animalGo;
    Handle<Collider> m_collider;
    Handle<Animator> animAnimal;
    Vec3 defaultShadowPos;
    Tween tweener, tweenerMerge;

    bool inRun = false;
    float curRotY = 0, velocity = 0;
    float curSpawnTime = 0;
};

}  // namespace ParkourGame
