/*
 * Keeps the factory views in a map by factory ID and drives them from navigation calls and from
 * messages. Navigation and rebuilds use `GetView`, which makes a missing view, while the plain
 * refresh messages use the `Find` methods, which don't. `inChange` blocks the arrows during a
 * slide and is cleared by `MoveComplete`, so code that removes or replaces the sliding view has to
 * clear it too. The portal is a second state beside the factories: `inPortal`, the portal nodes,
 * the camera and the window are switched together.
 */
#include "factory_scene/factory_ctrl.h"

#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/features_limit_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/factory_view.h"
#include "factory_scene/floors/floor_view.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/window_mgr.h"
#include "windows/worlds/new_world_window.h"

namespace {

int CurFactoryID() {
    return FactoryMgr::Instance().CurFactoryID();
}

// A missing row is logged and still yields a portal name, so the caller has something to show.
std::string PortalName(const RefWorld* row) {
    if (row) return row->PortalName;
    Log::Error("WorldMgr.refWorld is Null");
    return "Portal_100";
}

}  // namespace

void FactoryCtrl::Init() {
    isInit = true;
    InitFactory();
    InitMsg();
}

void FactoryCtrl::InitFactory() {
    if (const auto view = GetView(CurFactoryID())) view->Show(0, false);
}

void FactoryCtrl::InitMsg() {
    for (SendType type : {SendType::GoldChange, SendType::DiamondChange, SendType::CEOUpgrade}) {
        Listen(type, &FactoryCtrl::RefreshUI);
    }
    // These three share one handler: true on entering removes the current view, false on leaving
    // makes it again.
    Listen<SendType::MGStart>(&FactoryCtrl::MiniGameStart);
    Listen<SendType::CBStart>(&FactoryCtrl::MiniGameStart);
    Listen<SendType::MiniGameStart>(&FactoryCtrl::MiniGameStart);
    Listen<SendType::FactoryCoinChange>(&FactoryCtrl::FactoryCoinChange);
    Listen<SendType::FactoryCoinCollect>(&FactoryCtrl::FactoryCoinCollect);
    Listen<SendType::FloorUpgrade>(&FactoryCtrl::FloorUpgrade);
    Listen<SendType::ProductProgress>(&FactoryCtrl::ProductProgress);
    Listen<SendType::FloorAccChange>(&FactoryCtrl::FloorAccChange);
    Listen<SendType::FloorEarn>(&FactoryCtrl::FloorEarn);
    Listen<SendType::SpeedBoostOpen>(&FactoryCtrl::SpeedBoostOpen);
    Listen<SendType::WorldChange>(&FactoryCtrl::WorldChange);
    Listen<SendType::FloorPrestigeUpgrade>(&FactoryCtrl::FloorPrestigeUpgrade);
    Listen<SendType::MgrCardCountChange>(&FactoryCtrl::MgrCardCountChange);
    Listen<SendType::ShowMgrCardGuide>(&FactoryCtrl::ShowMgrCardGuide);
    Listen<SendType::FeaturesRefresh>(&FactoryCtrl::FeaturesRefresh);
    Listen<SendType::FactoryStepUpgrade>(&FactoryCtrl::FactoryStepUpgrade);
    Listen<SendType::SpawnRandomEgg>(&FactoryCtrl::SpawnRandomEgg);
    Listen<SendType::RefreshAnimal>(&FactoryCtrl::RefreshAnimal);
    Listen<SendType::ConveyorSkinChange>(&FactoryCtrl::ConveyorSkinChange);
}

void FactoryCtrl::ClearMsg() {
    StopListening();
}

void FactoryCtrl::ResetAll() {
    if (!isInit) return;
    // The views are about to go, and with them the slide that would have cleared this.
    inChange = false;
    if (inPortal) LeavePortal();
    while (!viewDic.empty()) RemoveView(viewDic.begin()->first);
    InitFactory();
}

// `info` counts only when the view has to be made; a view already in the map comes back as it is,
// without another `Init`.
Handle<FactoryView> FactoryCtrl::GetView(int factoryID, FactoryInfo* info) {
    if (auto view = FindView(factoryID)) return view;
    if (!info) info = FactoryMgr::Instance().GetInfo(factoryID);
    if (!info) return {};
    const Handle<Node> model = ObjectPool::Get("Factory", info->GetFactoryModelMap(), node(), false);
    if (!model) return {};

    model->SetLocalPosition(Vec3(0));  // it may have been pooled after sliding off screen
    FactoryView& view = model->GetOrAdd<FactoryView>();
    view.Init(*info, info->refMap && info->refMap->ShowZoo);
    // Only the current factory starts out visible, so a caller that changes factories must set the
    // current ID before it asks for the new view.
    view.SetActive(factoryID == CurFactoryID());
    // The view enters the map after its `Init`, so a `FindView` that runs during `Init` doesn't
    // find it yet.
    return viewDic[factoryID] = view;
}

// Messages only reach views that exist: one made for them would stand in the way of another factory or a side game.
Handle<FactoryView> FactoryCtrl::FindView(int factoryID) const {
    const auto found = viewDic.find(factoryID);
    return found == viewDic.end() ? nullptr : found->second;
}

Handle<FactoryView> FactoryCtrl::FindCurView() const {
    return FindView(CurFactoryID());
}

Handle<FloorView> FactoryCtrl::FindFloorView(int floorID) const {
    const auto view = FindCurView();
    return view ? view->GetFloorView(floorID) : nullptr;
}

// The entry leaves the map before the view is reset, so nothing that the reset sets off can find a
// view on its way to the pool. An unknown ID does nothing.
void FactoryCtrl::RemoveView(int factoryID) {
    const auto view = FindView(factoryID);
    viewDic.erase(factoryID);
    if (view) view->ResetAll(true);
}

// In a portal either arrow only leads back to the factory that stayed current behind it. Otherwise
// the old view slides out while the new one slides in: from 3 to 4, view 4 enters from x = 25 and
// view 3 leaves towards x = -25.
void FactoryCtrl::NextFactor(bool right) {
    if (inChange) return;
    if (inPortal) return LeavePortal();
    const int oldID = CurFactoryID();
    const int nextID = FactoryMgr::Instance().GetNextID(oldID, right);
    if (nextID == 0) return;

    // This comes before `GetView`, which compares with the current ID to decide whether a new view
    // is visible.
    FactoryMgr::Instance().SetCurFactoryID(nextID);
    if (const auto oldView = FindView(oldID)) oldView->Hide(nextID, true);
    if (const auto view = GetView(nextID)) {
        // Set only when there is a view to slide, since without one no `MoveComplete` would follow
        // and the arrows would stay blocked.
        inChange = true;
        view->Show(oldID, true, [this] { MoveComplete(); });
    }
}

void FactoryCtrl::MoveComplete() {
    inChange = false;
    Send::SendMsg<SendType::CheckUnlock>();
}

void FactoryCtrl::ShowPortal(bool right) {
    WorldMgr& worlds = WorldMgr::Instance();
    int worldID = worlds.CurWorldID() + (right ? 1 : -1);
    // With `newMap`, a step to the right past the last world wraps to the first one. A step to the
    // left has no such wrap and ends below when there is no world of that ID.
    if (WorldMgr::newMap && worldID > WorldMgr::lastWorldID) worldID = WorldMgr::startWorldID;
    const WorldInfo* world = worlds.GetInfo(worldID);
    if (!world) return;

    if (world->WorldUnlock()) {
        // Both values are stored before `NextWorld`, because `WorldChange` reads them to choose
        // the slide and its direction, and then clears them.
        changeWorldAnim = true;
        lastFactoryID = CurFactoryID();
        worlds.NextWorld(worldID, true);
        return;
    }
    // The flag is set before `FactoryChange` goes out, so its listeners already see the portal
    // state. The current factory ID is left alone, which is what lets `LeavePortal` simply switch
    // the camera back.
    inPortal = true;
    SetPortal(PortalName(world->refWorld));
    CameraCtrl::Instance().ShowCamera(false, false);
    Send::SendMsg<SendType::FactoryChange>();
    NewWorldWindow::OpenWindow(worldID);
}

void FactoryCtrl::LeavePortal() {
    inPortal = false;
    SetPortal("");
    CameraCtrl::Instance().ShowCamera(true, false);
    Send::SendMsg<SendType::FactoryChange>();
    WindowMgr::CloseWindow<NewWorldWindow>();
}

void FactoryCtrl::SetPortal(const std::string& nameKey) {
    // Each portal is fetched once and then kept, hidden or shown. A fetch that gives nothing is
    // stored as well, so it isn't repeated, and the loop below skips it. The empty name is never a
    // key, so it matches no portal and hides them all.
    if (!nameKey.empty() && !portalDic.contains(nameKey)) portalDic[nameKey] = ObjectPool::Get("Portal", nameKey);
    for (const auto& [name, portal] : portalDic) {
        if (portal) portal->SetActive(name == nameKey);
    }
}

// Hiding gives the view back to the pool instead of switching it off, so showing it again goes
// through `GetView` and builds it from the model.
void FactoryCtrl::ShowFactory(bool show) {
    if (show) {
        if (const auto view = GetView(CurFactoryID())) view->RefreshFloor(true);
    } else {
        inChange = false;  // the slide ends with its view
        RemoveView(CurFactoryID());
    }
}

void FactoryCtrl::WorldChange() {
    inChange = false;
    // The old value is kept for the last step, while the flag itself is already false for whatever
    // reacts to the calls in between.
    const bool wasInPortal = std::exchange(inPortal, false);
    SetPortal("");
    CameraCtrl::Instance().ShowCamera(true, false);
    for (const auto& [id, view] : viewDic) {
        // Views of other factories are hidden but stay in the map, ready to be shown again.
        if (id != CurFactoryID()) view->Hide(CurFactoryID(), changeWorldAnim);
    }
    if (const auto view = GetView(CurFactoryID())) view->Show(lastFactoryID, changeWorldAnim);
    // One journey uses these up: a later world change that didn't start in `ShowPortal` swaps the
    // views without a slide.
    changeWorldAnim = false;
    lastFactoryID = 0;
    if (wasInPortal) Send::SendMsg<SendType::FactoryChange>();  // the HUD has chosen its buttons for the portal
}

void FactoryCtrl::FactoryStepUpgrade(int factoryID) {
    if (factoryID == CurFactoryID()) inChange = false;
    // What is settled only when a view is made, such as its model, can't be refreshed in place, so
    // the view is dropped and made anew.
    RemoveView(factoryID);
    if (const auto view = GetView(factoryID)) view->RefreshFloor(true);
    Send::SendMsg<SendType::FactoryChange>();
}

void FactoryCtrl::RefreshUI() {
    // Outside the `Game` state these currency messages are ignored.
    if (BattleMgr::Instance().state != BattleState::Game) return;
    if (const auto view = FindCurView()) view->RefreshUI();
}

void FactoryCtrl::FactoryCoinChange(int factoryID) {
    if (const auto view = FindView(factoryID)) view->RefreshCoin(false);
}

void FactoryCtrl::FactoryCoinCollect() {
    if (const auto view = FindCurView()) view->CoinCollect();
}

Handle<FloorView> FactoryCtrl::RefreshFloors(int factoryID, int floorID) {
    const auto view = FindView(factoryID);
    if (!view) return {};
    // The refresh has to come first: it makes the view of a floor that has just opened, and the
    // lookup below, given only an ID, can't.
    view->RefreshFloor(factoryID != CurFactoryID());  // a floor that opens out of sight gets no show
    return view->GetFloorView(floorID);
}

void FactoryCtrl::FloorUpgrade(int factoryID, int floorID) {
    if (const auto floor = RefreshFloors(factoryID, floorID)) floor->PlayUpgradeFx();
}

void FactoryCtrl::FloorPrestigeUpgrade(int factoryID, int floorID) {
    if (const auto floor = RefreshFloors(factoryID, floorID)) {
        // What the floor is showing is cleared before the unlock animation starts over it.
        floor->HideAll();
        floor->PlayUnlockAnim(false);
    }
}

void FactoryCtrl::ProductProgress(int floorID, int index, float progress, bool isBigProduct) {
    if (const auto floor = FindFloorView(floorID)) floor->ProductProgress(index, progress, isBigProduct);
}

void FactoryCtrl::FloorAccChange(int floorID) {
    if (const auto view = FindCurView()) view->RefreshIncome();
    if (const auto floor = FindFloorView(floorID)) floor->Refresh(false);
}

void FactoryCtrl::FloorEarn(int floorID, double gain) {
    if (const auto floor = FindFloorView(floorID)) floor->ShowEarn(gain);
}

void FactoryCtrl::SpeedBoostOpen() {
    // Hidden views are refreshed too, so they are up to date when they slide in.
    for (const auto& [id, view] : viewDic) view->RefreshFloor(true);
}

void FactoryCtrl::MgrCardCountChange() {
    for (const auto& [id, view] : viewDic) view->MgrCardCountChange();
}

void FactoryCtrl::ShowMgrCardGuide(bool show) {
    if (const auto view = FindCurView()) view->ShowMgrCardGuide(show);
}

void FactoryCtrl::FeaturesRefresh() {
    if (FeaturesLimitMgr::Instance().FeaturesOpenID() != static_cast<int>(FeaturesType::FloorUpgrade)) return;
    // The finger can only appear on floor 1, and only while `FloorUpgrade` is the open feature.
    if (const auto floor = FindFloorView(1)) floor->RefreshUpgradeFinger();
}

void FactoryCtrl::SpawnRandomEgg() {
    const auto view = FindCurView();
    // Without a view, or with too few floors, no egg appears; the timer is then set to `retryTime`
    // for another attempt.
    if (!view || !view->SpawnRandomEgg()) RandomEggMgr::Instance().ResetRandomEggTime(RandomEggMgr::retryTime);
}

void FactoryCtrl::RefreshAnimal(int floorID) {
    if (const auto floor = FindFloorView(floorID)) floor->RefreshAnimal(true, true);
}

void FactoryCtrl::ConveyorSkinChange() {
    if (const auto view = FindCurView()) view->RefreshConveyorSkin();
}
