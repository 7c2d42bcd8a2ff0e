#pragma once

#include <deque>

#include "farm/tasks/base_mini_game_ctrl.h"
#include "farm/tasks/farm_egg_view.h"
#include "farm/tasks/mini_game_chicken_view.h"

/// The hens' task: sweep the eggs that they lay about the yard into the carton.
class MiniGameChickenCtrl : public BaseMiniGameCtrl {
public:
    void Init(AnimalType type) override;
    void OnFrame() override;

    bool CanSpawn() const { return !canUseEggList.empty() || eggList.size() < maxEggCount; }
    /// With `animal` it drops to the ground first.
    void SpawnEgg(int id, Vec3 pos, bool animal);
    /// A point that no other hen is heading for; `lastPoint` becomes free.
    Handle<Node> GetChickenTarget(const Handle<Node>& lastPoint);

private:
    static constexpr std::size_t maxEggCount = 50;

    void PreStart() override;
    void Recycle() override;

    void CheckRay();
    void CollectToBox(FarmEggView& egg);
    void OnEggArrived(FarmEggView& egg, const Handle<Node>& slot);
    FarmEggView* GetEgg(const Node& tr) const;
    FarmEggView& GetEgg();
    void RecycleEgg(FarmEggView& egg);
    MiniGameChickenView* GetChickenView(const Node& tr);

    Handle<Node> eggBox, navTr;
    Handle<Animator> animBox;
    Handle<ParticleSystem> psBoxCollect;
    std::vector<Handle<Node>> boxEggList, chickenPointList;
    std::deque<MiniGameChickenView> chickenViews;

    std::deque<FarmEggView> allEggs;
    std::vector<FarmEggView*> eggList, canUseEggList;  // in play and free: each egg is in exactly one
    int collectCount = 0;                              // have arrived; `CurCount` is those sent
};
