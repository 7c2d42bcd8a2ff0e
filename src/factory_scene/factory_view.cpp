/*
 * Presents one factory on a pooled node: its floors, plots, belts, income and the slide in and
 * out. `Init` comes first; it binds the children once and fills in the rest from `factoryInfo`.
 * `RefreshFloor` walks the open floors and makes missing views through `GetFloorView`, and
 * `floorViews` then serves the other refreshes. `HideAll` clears what is moving, while `ResetAll`
 * also gives up the floors and can return the node to the pool.
 */
#include "factory_scene/factory_view.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/render/model/model.h"
#include "engine/ui/label.h"
#include "factory_scene/boards/factory_ui.h"
#include "factory_scene/floors/sheep_floor.h"
#include "factory_scene/products/finished_product_view.h"
#include "factory_scene/tower.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/ac_num_mgr.h"

namespace {

constexpr float offsetPosX = 25;    // between neighbouring factories
constexpr float slideTime = 0.25f;  // seconds
constexpr float beltTileLength = 0.4f;

}  // namespace

void FactoryView::Init(FactoryInfo& info, bool zoo) {
    factoryInfo = &info;
    showZoo = zoo;
    // A node that comes back from the pool is already bound; `factoryUI` stands for all the
    // handles that `Bind` fills.
    if (!factoryUI) Bind();
    animBaseBox->Rebind();
    zooTr->SetActive(showZoo);
    RefreshFloor(true);
    RefreshCoin(true);
    RefreshConveyorSkin();
}

void FactoryView::Bind() {
    factoryUI = At("FactoryUI").GetOrAdd<FactoryUI>();
    factoryUI->SetActive(true);
    factoryUI->InitView(*this);
    zooTr = At("zoo");
    FloorParent = At("Floors");

    txtEarn = Get<Label>("collectUI/Canvas/TextEfficiency");
    txtCurCoin = Get<Label>("collectUI/Canvas/Text");
    imgStep = At("collectUI/Canvas/stage");
    txtStep = imgStep->Get<Label>("Text");

    for (const char* ground : {"ground", "ground (1)"}) {
        conveyorMrList.emplace_back(At(ground).Get<Model>("productLine/Cylinder050"));
        extraConveyorMrList.emplace_back(At(ground).Get<Model>("productLine2"));
    }
    BindDelivery();
}

void FactoryView::OnFrame() {
    // Both timers may end slightly below zero, and stay there until they are set again.
    if (curFxTime > 0) curFxTime -= Clock::Delta();
    if (curBoxEggTime > 0) curBoxEggTime -= Clock::Delta();
}

void FactoryView::Show(int preFactoryID, bool anim, std::function<void()> action) {
    // A slide out that is still running would switch the view off at its end, even after it has
    // been shown again.
    tweenerMove.Kill();
    // A higher factory enters from the right: coming from 3, factory 4 starts at x = 25, and
    // coming from 5 at x = -25.
    const float startX = preFactoryID < factoryInfo->factoryID ? offsetPosX : -offsetPosX;
    node().SetPosition({anim ? startX : 0, 0, 0});
    if (anim) {
        tweenerMove = Tween::LocalMove(node(), Axis::X, 0, slideTime);
        // The callback belongs to the slide; without `anim` it isn't run.
        if (action) tweenerMove.OnComplete(this, std::move(action));
    }
    zooTr->SetActive(showZoo);
    SetActive(true);
    RefreshFloor(true);
    RefreshCoin(true);
}

void FactoryView::Hide(int nextFactoryID, bool anim) {
    if (node().ActiveSelf()) {
        tweenerMove.Kill();
        if (anim) {
            const float endX = nextFactoryID < factoryInfo->factoryID ? offsetPosX : -offsetPosX;
            // The node stays active until it is off screen. A view that was already inactive skips
            // the slide and is only cleared below.
            tweenerMove =
                Tween::LocalMove(node(), Axis::X, endX, slideTime).OnComplete(this, [this] { SetActive(false); });
        } else {
            SetActive(false);
        }
    }
    HideAll();
}

void FactoryView::HideAll() {
    // The list is emptied before the products are recycled, so a product that reaches back to it
    // finds it empty.
    for (const auto& product : std::exchange(finishList, {})) product->Recycle();
    for (const auto& [id, floor] : floorViews) floor->HideAll();
    StopDelivery();
}

void FactoryView::ResetAll(bool recycle) {
    tweenerMove.Kill();
    eggCount = curBoxCount = 0;
    CleanBoxEgg();
    ShowBox(0);
    HideAll();
    for (const auto& [id, floor] : std::exchange(floorViews, {})) floor->ResetAll();
    // It refers to one of the floors just reset, and `ShowMgrCardGuide` relies on it being empty
    // when there are none.
    lastUnlockFloor = nullptr;
    if (recycle) ObjectPool::Recycle(node());
}

void FactoryView::RefreshFloor(bool init) {
    factoryUI->RefreshUI();
    for (const auto& [id, floor] : factoryInfo->floorDic) {
        // The first floor below level 1 ends the walk, so this counts on floors opening in the
        // order of `floorDic`. `init` matters only for views made here; existing ones are just
        // refreshed.
        if (floor->Lv() < 1) break;
        if (const auto view = GetFloorView(id, floor.get(), init)) view->Refresh(false);
    }
    RefreshPlots();
    RefreshIncome();
}

// Each slot is a garden plot until it becomes the building site, and then a line.
void FactoryView::RefreshPlots() {
    // With 3 floors open the site is slot 4: plots 1 to 4 are hidden and those from 5 on remain.
    // When all floors are open the slot lies past the last floor, and the site is hidden.
    const int siteSlot = factoryInfo->CountOpenFloors() + 1;
    const Node& plots = At("plots");
    for (int i = 0; i < plots.ChildCount(); ++i) plots.Child(i).SetActive(i + 1 > siteSlot);
    Node& site = At("site");
    site.SetActive(siteSlot <= static_cast<int>(factoryInfo->floorDic.size()));
    site.SetLocalPosition(tower::SlotPosition(siteSlot));
}

// Without `floorInfo` this is a pure lookup, which returns nothing for a floor that has no view
// yet.
Handle<FloorView> FactoryView::GetFloorView(int floorID, FloorInfo* floorInfo, bool init) {
    if (const auto found = floorViews.find(floorID); found != floorViews.end()) return found->second;
    if (!floorInfo || !factoryInfo->refMap) return {};

    const AnimalType type = factoryInfo->refMap->AnimalType;
    const Handle<Node> model = ObjectPool::Get("Floor", Format("Floor_{0}", EnumName(type)), *FloorParent);
    if (!model) return {};
    model->SetLocalPosition(tower::SlotPosition(tower::Slot(floorID)));
    FloorView& view = type == AnimalType::Sheep ? model->GetOrAdd<SheepFloor>() : model->GetOrAdd<FloorView>();
    // Registered before `Init`, so a lookup of this floor during `Init` finds it instead of
    // nothing. `lastUnlockFloor` is the view made last, which after a walk in `RefreshFloor` that
    // made views is the furthest of them.
    floorViews[floorID] = lastUnlockFloor = view;
    view.Init(*this, *floorInfo, init);
    return view;
}

void FactoryView::RefreshIncome() {
    // The speed boost is already part of the factory's income.
    const float totalMul = BoostMgr::Instance().totalMul;
    // A multiplier of 0 or less counts as 1: an income of 200 shows as 200 then, and as 400 with a
    // multiplier of 2.
    txtEarn->SetText(Format("{0}/s", AcNumMgr::ACNum((totalMul > 0 ? totalMul : 1) * factoryInfo->secondIncome)));
    const int totalStep = factoryInfo->GetTotalStep();
    imgStep->SetActive(totalStep > 0);
    txtStep->SetText(Format("{0}", totalStep));

    // Dividing by the tile length turns units a second into tiles a second, so the belt's surface
    // keeps pace with the products: a speed of 0.8 gives 2 tiles.
    const Vec2 scrollSpeed(0, FinishedProductView::BeltSpeed() / beltTileLength);
    for (const auto& belt : conveyorMrList) belt->scrollSpeed = scrollSpeed;
    for (const auto& belt : extraConveyorMrList) belt->scrollSpeed = scrollSpeed;
}

void FactoryView::RefreshUI() {
    factoryUI->RefreshUI();
    for (const auto& [id, floor] : floorViews) floor->RefreshUI();
}

void FactoryView::RefreshConveyorSkin() {
    for (const auto& belt : conveyorMrList) belt->SetMaterial(GetConveyorMaterial(1));
    for (const auto& belt : extraConveyorMrList) belt->SetMaterial(GetConveyorMaterial(2));
    for (const auto& [id, floor] : floorViews) floor->RefreshConveyorSkin();
}

// Skin 3 gives "conveyorSkin_03_1" for the main belts and "conveyorSkin_03_2" for the extra ones;
// with no skin both share "conveyor".
std::string FactoryView::GetConveyorMaterial(int part) const {
    const int skin = factoryInfo->ConveyorSkinID();
    return skin > 0 ? Format("conveyorSkin_{0:00}_{1}", skin, part) : "conveyor";
}

void FactoryView::MgrCardCountChange() {
    for (const auto& [id, floor] : floorViews) floor->RefreshMgrCard();
}

void FactoryView::ShowMgrCardGuide(bool show) {
    // The first card can come with a building permit, before the factory has any floor.
    if (lastUnlockFloor) lastUnlockFloor->RefreshMgrCardFinger(show);
}

bool FactoryView::SpawnRandomEgg() {
    const int count = static_cast<int>(floorViews.size());
    if (count < RandomEggMgr::limitRandomEggFloor) return false;
    // With a limit of 3 and 5 views the index starts at 2, so the first two floors get no egg. The
    // check above keeps the range from being empty.
    const int index = Random::Range(RandomEggMgr::limitRandomEggFloor - 1, count);
    std::next(floorViews.begin(), index)->second->SpawnRandomEgg();
    return true;
}
