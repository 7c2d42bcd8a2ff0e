/*
 * Carries an egg through its reuse: Use gives the holder a model and lays or drops it, Collect
 * flies it away, and Recycle strips it for the next round. The collider is off during both the
 * drop and the flight, so a ray cannot catch an egg that is already on its way.
 */
#include "farm/tasks/farm_egg_view.h"

#include "engine/physics/collider.h"
#include "farm/farm_tools.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr float lyingScale = 1.2f;
constexpr float dropTime = 0.5f, flightTime = 0.25f;  // seconds

}  // namespace

FarmEggView::FarmEggView(Node& game)
    : tr(ObjectPool::Get("Farm", "MiniGameEgg", game)),
      parentTr(game),
      shadowTr(tr->At("shadowEgg")),
      m_collider(tr->Get<Collider>()) {}

void FarmEggView::Use(int id, Vec3 pos, float posY, bool animal) {
    shadowTr->SetActive(true);
    // A holder reused for the same kind keeps its model.
    if (id != curID) {
        RecycleEgg();
        curID = id;
        eggTr = farm::TakeProduct(Format("Egg_{0}", id), *tr);
    }
    tr->SetPosition(pos);
    tr->SetLocalScale(lyingScale);
    tr->SetActive(true);
    m_collider->SetEnabled(!animal);
    if (animal)
        motion = Tween::Move(*tr, Axis::Y, posY, dropTime).OnComplete(this, [this] { m_collider->SetEnabled(true); });
}

void FarmEggView::Collect(std::vector<Vec3> path, std::function<void()> action) {
    m_collider->SetEnabled(false);
    shadowTr->SetActive(false);
    motion = Tween::MoveAlong(*tr, std::move(path), flightTime, PathType::CatmullRom)
                 .SetEase(Ease::Linear)
                 .OnComplete(this, std::move(action));
}

void FarmEggView::RecycleEgg() {
    farm::ReturnProduct(eggTr);
}

void FarmEggView::Recycle() {
    motion.Kill();
    // Forgetting the kind makes the next Use fetch a model even if the same kind comes again.
    curID = 0;
    RecycleEgg();
    // The egg may be hanging in a carton slot by now.
    tr->SetParent(*parentTr);
    tr->SetLocalScale(1.f);
    tr->SetActive(false);
}
