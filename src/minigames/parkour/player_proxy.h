#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "minigames/parkour/animal_point_view.h"

namespace ParkourGame {

/// The row of chickens: it follows the finger, picks chickens up, merges them and loses them to obstacles.
class PlayerProxy : public Component {
public:
    static constexpr float speed = 10;            // units for a drag across the whole screen
    static constexpr float maxDistance = 4;       // half the track's width
    static constexpr float perAnimalOffsetX = 1;  // a slot's width

    void Init();
    void StartGame(bool start);
    void Restart();
    void Clear();
    void SetRun(bool run) { inRun = run; }

    void OnUpdate();
    void OnTriggerEnter(Collider& other) override;

    /// In a full row it takes the place of the chicken at `insertID`.
    void AddAnimal(int insertID, int animalLv);
    /// A chicken of level 1, at the right end.
    void AddAnimal() { AddAnimal(Count(), 1); }
    int Count() const { return static_cast<int>(animalLvList.size()); }
    int GetHeightestLv() const;
    void RecyclePointView(AnimalPointView& view);

    /// The jump onto the platform.
    Routine CompleteShow();
    void OnCompleteUpdate();

    // From left to right. Outside a merge slide, view i shows level i.
    std::vector<int> animalLvList;
    std::vector<AnimalPointView*> viewList;
    bool inRun = false;
    bool inMerge = false;

private:
    static constexpr float smoothTime = 0.1f;
    static constexpr float mergeTime = 0.1f;

    void FollowFinger();
    void PickUp(Collider& standing);
    void HitObstacle(Collider& obstacle);

    void RefreshView(bool isInit);
    AnimalPointView& GetPointView();

    void StartMergeTest(AnimalPointView& view);
    Routine CheckMerge(AnimalPointView* view);
    AnimalPointView* FindPartner(const AnimalPointView& view) const;
    void Merge(AnimalPointView& view, AnimalPointView& partner);
    /// A slide remembers its slot by index, so it has to end before anything else moves the slots.
    void FinishSlide();

    Handle<Node> viewTemplate;
    std::deque<AnimalPointView> views;  // every one ever made
    std::vector<AnimalPointView*> viewPool;

    float startPosX = 0;  // the touch in the frame before; 0 for none
    Vec3 defaultPos{0}, curPos{0}, targetPos{0};
    float velocity = 0;
    bool completeReady = false;

    RoutineHandle coDelayMerge;           // the newest merge test
    std::unique_ptr<Tracked> mergeTests;  // owns them all; dropped when the row is cleared
    AnimalPointView* slider = nullptr;    // while `inMerge`
    AnimalPointView* slideTarget = nullptr;
};

}  // namespace ParkourGame
