// The way from the end of a line to the truck. All of it is only a picture: the coins are the model's.

#include "economy/factories/factory_info.h"
#include "engine/anim/animator.h"
#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "factory_scene/factory_view.h"
#include "factory_scene/products/egg_box_proxy.h"
#include "factory_scene/products/egg_recycle_proxy.h"
#include "factory_scene/products/finished_product_view.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/ac_num_mgr.h"

namespace {

// The time also sets the pace of the carton: with 10 places in it, one product is kept every 20 /
// 10 = 2 seconds, so a full carton stands for 20 seconds of income.
constexpr float boxShowTime = 20;   // seconds of income that a box stands for
constexpr float maxFxTime = 0.25f;  // seconds between money effects
constexpr float packedWoolScale = 0.65f;
constexpr float cartonGrowTime = 0.25f, baleMoveTime = 0.5f;
constexpr Vec3 fullStackOffset{0, 2, -1};

constexpr Vec3 offsetCarPos{-5, 0, 0};
constexpr float carMoveTime = 2;
constexpr float boxFlyTime = 1, boxFlyGap = 0.25f;

void EmptyEggPoints(const Node& eggPoints) {
    for (const auto& point : eggPoints.Children()) {
        for (const auto& product : point->Children()) ObjectPool::Recycle(*product);
    }
}

// The parent comes first because position and scale are both local to the point.
void Pack(Node& product, Node& point, float scale) {
    product.SetParent(point);
    product.SetLocalPosition(Vec3(0));
    product.SetLocalScale(scale);
}

}  // namespace

void FactoryView::BindDelivery() {
    At("Recycle").GetOrAdd<EggRecycleProxy>().recycleAction = [this](Node& product) { EggRecycleAction(product); };
    baseBox = At("states/EggBox/carton");
    animBaseBox = baseBox->Get<Animator>();
    eggPointsParent = baseBox->At("EggPoint");
    boxEggList = eggPointsParent->Children();

    boxParent = At("boxs");
    for (const auto& box : boxParent->Children()) {
        box->SetActive(false);
        boxList.emplace_back(box->GetOrAdd<EggBoxProxy>())->Init();
    }

    carModel = At("car");
    // The parked position has to be read before the truck is moved away, since CarWaitingPos() is
    // computed from it.
    defaultCarPos = carModel->LocalPosition();
    carModel->SetLocalPosition(CarWaitingPos());
    carBoxPoints = carModel->At("boxPoints").Children();
    for (const auto& point : carBoxPoints) point->SetActive(false);
}

Vec3 FactoryView::CarWaitingPos() const {
    return defaultCarPos + offsetCarPos;
}

// Clearing `showCar` lets the next RefreshCoin drive the truck in again if there are boxes.
// `eggCount` and `curBoxCount` are left as they are.
void FactoryView::StopDelivery() {
    for (const auto& box : boxList) box->Recycle();
    tweenerCar.Kill();
    carModel->SetLocalPosition(CarWaitingPos());
    showCar = false;
    // The flag has to drop before the call, because ShowBox does nothing while `collectAnim` is
    // set.
    if (std::exchange(collectAnim, false)) ShowBox(0);  // or they would come back with the truck
}

void FactoryView::RecycleProduct(const std::string& name, Vec3 position, bool isBigProduct, bool isRandomEgg) {
    // During a slide, the product starts from where the factory is about to stand; elsewhere it would miss the belt.
    position -= node().Position();
    const auto product = GetFinishedProduct(isRandomEgg ? "RandomEgg" : name, position, 0, isBigProduct, isRandomEgg);
    if (product) finishList.push_back(product);
}

// Returns an empty handle when the pool has no such product, and the caller then adds nothing to
// `finishList`.
Handle<FinishedProductView> FactoryView::GetFinishedProduct(const std::string& name, Vec3 position, float distance,
                                                            bool isBigProduct, bool isRandomEgg) {
    const Handle<Node> product = ObjectPool::Get("Product", name);
    if (!product) return {};
    auto& view = product->GetOrAdd<FinishedProductView>();
    view.SetEnabled(true);
    if (isRandomEgg) view.SetRandomEgg();
    view.Init(this, position, distance, isBigProduct);
    return view;
}

void FactoryView::RecycleFinishedProduct(const FinishedProductView& view) {
    std::erase(finishList, &view);
}

// Takes a product off the end of the belt. It leaves `finishList` first, whether the carton then
// keeps it or not; a node without a FinishedProductView is ignored.
void FactoryView::EggRecycleAction(Node& product) {
    const auto view = product.TryGet<FinishedProductView>();
    if (!view) return;
    RecycleFinishedProduct(*view);
    animBaseBox->SetTrigger("Collect");

    // The carton keeps a product only when its waiting time is over, and a random egg never counts
    // towards a box. Everything else goes straight back.
    if (curBoxEggTime > 0 || view->isRandomEgg) {
        view->Recycle();
    } else {
        const int capacity = static_cast<int>(boxEggList.size());
        curBoxEggTime = boxShowTime / static_cast<float>(capacity);
        view->Reset();
        ShowBoxEgg(product);
        if (++eggCount >= capacity) {
            eggCount = 0;
            BaleBox();
        }
    }

    // The money effect has its own timer, so it can play for products that the carton did not
    // keep, at most once in 0.25 seconds.
    if (curFxTime > 0) return;
    curFxTime = maxFxTime;
    ObjectPool::PlayFx("FX_money", 1, eggPointsParent->Position() + Vec3(0, 1, 0));
}

// Fills the first point that has no child. With every point taken, the product goes back to the
// pool.
void FactoryView::ShowBoxEgg(Node& product) {
    const auto point = std::ranges::find_if(boxEggList, [](const auto& each) { return each->ChildCount() == 0; });
    if (point == boxEggList.end()) {
        ObjectPool::Recycle(product);
    } else {
        Pack(product, **point, Contains(product.name, "Wool") ? packedWoolScale : 1);
    }
}

void FactoryView::CleanBoxEgg() {
    EmptyEggPoints(*eggPointsParent);
}

// Puts a pooled box in the place of the full carton, hands the products over to it and sends it to
// the stack while the carton grows back. Without a pooled box the carton is just emptied and the
// stack does not grow.
void FactoryView::BaleBox() {
    Node& stand = *baseBox->Parent();
    // The box hangs beside the stand, not in it, so that shrinking the stand to 0 below leaves the
    // box visible.
    const Handle<Node> box = ObjectPool::Get("Box", "carton", *stand.Parent());
    if (!box) return CleanBoxEgg();
    box->SetPosition(baseBox->Position());
    box->SetRotation(baseBox->Rotation());
    const Handle<Node> points = box->At("EggPoint");
    for (int i = 0; i < std::min(eggPointsParent->ChildCount(), points->ChildCount()); ++i) {
        for (const auto& product : boxEggList[i]->Children()) Pack(*product, points->Child(i), 1);
    }
    if (const auto animator = box->TryGet<Animator>()) {
        animator->Rebind();
        animator->SetTrigger("Close");
    }
    // Returns whatever found no point in the box, so that the next products meet an empty carton.
    CleanBoxEgg();

    const Vec3 standScale = stand.LocalScale();
    stand.SetLocalScale(0);
    // The packed products are recycled after 0.25 seconds, ahead of the box, which goes back at
    // 0.5 seconds.
    Tween::Scale(stand, standScale, cartonGrowTime).OnComplete(points, [points] { EmptyEggPoints(*points); });

    // The count before the increment is the index of the next free place: with 3 boxes stacked,
    // this one flies to boxList[3]. Past the last place it flies to a spot above the stack, and
    // the count goes on rising.
    const Node* slot = curBoxCount < std::ssize(boxList) ? &boxList[curBoxCount]->node() : nullptr;
    ++curBoxCount;
    Tween::Rotate(*box, slot ? slot->Euler() : Vec3(0), baleMoveTime);
    const Vec3 destination = slot ? slot->Position() : boxParent->Position() + fullStackOffset;
    Tween::Move(*box, destination, baleMoveTime).OnComplete(this, [this, box] {
        ObjectPool::Recycle(*box);
        // The count is read on landing, so boxes added or collected during the flight are taken
        // into account.
        ShowBox(curBoxCount);
    });
}

void FactoryView::ShowBox(int count) {
    // Boxes on their way to the truck must not be switched on or off by a box that lands
    // meanwhile.
    if (collectAnim) return;
    for (int i = 0; i < std::ssize(boxList); ++i) boxList[i]->Show(i < count);
}

void FactoryView::RefreshCoin(bool refreshBox) {
    txtCurCoin->SetText(AcNumMgr::ACNum(factoryInfo->Coin()));
    if (refreshBox && factoryInfo->secondIncome > 0) {
        // With 1000 coins at 10 a second, 1000 / 10 / 20 makes 5 boxes. The count is only ever
        // raised here, never lowered.
        const double boxes = std::floor(factoryInfo->Coin() / factoryInfo->secondIncome / boxShowTime);
        const int count = boxes >= 0 && boxes <= static_cast<double>(boxList.size()) ? static_cast<int>(boxes) : 0;
        if (curBoxCount < count) {
            curBoxCount = count;
            ShowBox(count);
        }
    }
    // One truck at a time: `showCar` stays set from here until the truck has left or StopDelivery
    // runs.
    if (showCar || curBoxCount == 0) return;
    showCar = true;
    carModel->SetLocalPosition(CarWaitingPos());
    tweenerCar = Tween::LocalMove(*carModel, defaultCarPos, carMoveTime).SetEase(Ease::OutSine);
}

void FactoryView::CoinCollect() {
    eggCount = 0;
    CleanBoxEgg();
    if (!showCar || collectAnim || curBoxCount == 0) return;

    ShowBox(curBoxCount);  // the last one may still be on its way to the stack
    // Set only after ShowBox, which would otherwise return at once.
    collectAnim = true;
    // The count can exceed the places on the stack, hence the cap.
    const int shown = std::min(std::exchange(curBoxCount, 0), static_cast<int>(boxList.size()));
    for (int i = 0; i < std::min(shown, static_cast<int>(carBoxPoints.size())); ++i) {
        const float delay = static_cast<float>(i) * boxFlyGap;
        // The last boxes leave first: with 5 shown and 3 points on the truck, boxes 4, 3 and 2
        // start after 0, 0.25 and 0.5 seconds. The other two stay until the truck is gone.
        boxList[shown - 1 - i]->MoveToCar(*carBoxPoints[i], boxFlyTime, delay, [this] { BoxFlyComplete(); });
    }
}

void FactoryView::BoxFlyComplete() {
    if (std::ranges::any_of(boxList, [](const auto& box) { return box->inFly; })) return;
    // The truck may still be driving in, which takes 2 seconds, while a lone box flies for only 1.
    tweenerCar.Kill();
    tweenerCar = Tween::LocalMove(*carModel, CarWaitingPos(), carMoveTime).SetEase(Ease::InSine);
    tweenerCar.OnComplete(this, [this] {
        showCar = collectAnim = false;
        ShowBox(0);
    });
}
