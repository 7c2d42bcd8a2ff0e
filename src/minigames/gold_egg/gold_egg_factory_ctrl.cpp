/*
 * Builds the gold-egg scene on first show and then feeds it from the model's messages. A progress
 * message goes to the floor's view, which moves its egg; at the end of the line ProductFinish puts
 * the coin on the chute, under a view in inUseDic, until EggRecycleProxy hands the node to
 * RecycleProductGo. That adds the coin's worth to curCoin, the amount on the button.
 * GoldEggFactoryMgr credits its own counter when the egg arrives, so curCoin trails it and is read
 * from it afresh on each entry.
 */
#include "minigames/gold_egg/gold_egg_factory_ctrl.h"

#include "economy/factories/factory_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/products/egg_recycle_proxy.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/tool_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "framework/ui/ui_root_two_d.h"
#include "minigames/borrowed_product.h"
#include "minigames/gold_egg/gold_egg_factory_mgr.h"
#include "minigames/keep_width_in_view.h"

namespace GoldEggFactory {
namespace {

constexpr float fxTime = 1, collectFxScale = 1.5f;
constexpr Vec3 fxOffset{0, 1, 0}, boardOffset{0, 2, 0};

/// Two for each second of the main income, from 2 to 20.
int FlyingCoins(double amount) {
    // The ratio is cut to a whole number before doubling: with an income of 100 a second, 450
    // coins give 4.5, then 4, then 8 flying coins.
    return 2 * static_cast<int>(std::clamp(amount / FactoryMgr::Instance().secondIncome, 1.0, 10.0));
}

}  // namespace

void GoldEggFactoryCtrl::Show(bool start) {
    if (!factoryGo) Init();
    factoryGo->SetActive(start);
    if (start) {
        // Coins that were on the chute at the last exit are already in the counter, so they are
        // not lost.
        curCoin = GoldEggFactoryMgr::Instance().Coin();
        RefreshCollect();
        for (auto& [id, floor] : floorDic) floor.RefreshAnim();
        return;
    }
    for (auto& [id, floor] : floorDic) floor.HideAll();
    // Empties the map before the views are moved out; a null view left in it would be dereferenced
    // by OnFrame.
    for (auto& [name, views] : std::exchange(inUseDic, {})) {
        for (ChuteView& view : views) Retire(std::move(view));
    }
}

void GoldEggFactoryCtrl::Init() {
    // The template stands well away from the other scenes, so its position is kept.
    factoryGo = ObjectPool::Get("GoldEggFactory", "GoldEggFactory", node(), false);
    const Node& works = factoryGo->At("farmGoldEgg");
    m_camera = works.Get<Camera>("Camera");
    KeepWidthInView(m_camera);

    int floorID = 0;
    // Ids count from 1 in the order of the children and must match the keys of the manager's
    // floorDic.
    for (const Handle<Node>& floor : works.At("Machine/Floors").Children()) floorDic.try_emplace(++floorID, *floor);
    rollList = works.At("Machine/machine03/roll").Children();
    factoryGo->At("Recycle").GetOrAdd<EggRecycleProxy>().recycleAction = [this](Node& go) { RecycleProductGo(go); };

    unlockUI = factoryGo->At("unlockUI_farmGoldenChicken");
    btnUnlock = unlockUI->Get<Button>("Canvas/btnUpgrade");
    txtUnlock = btnUnlock->Get<Label>("Text");
    animCollect = works.Get<Animator>("productLine/btn");
    btnCollect = animCollect->Get<Button>("btn02/collectUI/Canvas/bg");
    txtCollect = btnCollect->Get<Label>("Text");

    // RefreshRoll asks IsUnlocked, which needs the floor records that RefreshFloor hands out, so
    // the order matters.
    RefreshFloor(true);
    RefreshRoll(true);
    RefreshCollect();
    InitMsg();
}

void GoldEggFactoryCtrl::Clear() {
    ClearMsg();
}

void GoldEggFactoryCtrl::InitMsg() {
    Listen(*btnUnlock, &GoldEggFactoryCtrl::OnUnlockClick, false);
    Listen(*btnCollect, &GoldEggFactoryCtrl::OnCollectClick, false);
    Listen<SendType::GEFProductProgress>(&GoldEggFactoryCtrl::GEFProductProgress);
    Listen<SendType::GEFFloorUnlock>(&GoldEggFactoryCtrl::GEFFloorUnlock);
}

void GoldEggFactoryCtrl::ClearMsg() {
    StopListening();
}

void GoldEggFactoryCtrl::OnFrame() {
    for (auto& [id, floor] : floorDic) floor.OnUpdate();
    for (auto& [name, views] : inUseDic) {
        for (const ChuteView& view : views) view->m_Update();
    }
}

void GoldEggFactoryCtrl::OnUnlockClick() {
    if (!lastFloor) return;
    if (!lastFloor->CanUnlock()) return MsgTipWindow::ShowTip("Not much diamonds");
    lastFloor->Unlock();
    SettingsMgr::Vibrate(HapticType::LightImpact);
}

void GoldEggFactoryCtrl::OnCollectClick() {
    if (curCoin <= 0) return;
    animCollect->SetTrigger("Click");
    SoundMgr::PlaySound("coinGet");
    SettingsMgr::Vibrate(HapticType::LightImpact);
    // Takes just the amount shown. With 50 in the counter and two coins of 10 still rolling, 30 is
    // collected and 20 stays for when they land.
    GoldEggFactoryMgr::Instance().Collect(curCoin);

    const Vec3 button = btnCollect->node().Position();
    const Vec3 start = UIRootTwoD::Instance().systemCanvas->LocalToWorld(ToolMgr::WorldPosToUI(button, m_camera));
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, start, FlyingCoins(curCoin));
    curCoin = 0;
    RefreshCollect();
    ObjectPool::PlayFx("Fx_money", fxTime, button + fxOffset, Vec3(collectFxScale));
}

void GoldEggFactoryCtrl::GEFProductProgress(int floorID, int index, float progress) {
    if (GoldEggFloorView* floor = GetFloorView(floorID)) floor->ProductProgress(index, progress);
}

void GoldEggFactoryCtrl::GEFFloorUnlock() {
    RefreshFloor(false);
    RefreshRoll(false);
}

void GoldEggFactoryCtrl::RefreshFloor(bool init) {
    // Set before the loop, because SetDate leads to RefreshPlatform, which compares its floor with
    // lastFloor.
    lastFloor = GoldEggFactoryMgr::Instance().GetLastFloor();
    for (auto& [id, info] : GoldEggFactoryMgr::Instance().floorDic) {
        if (GoldEggFloorView* floor = GetFloorView(id)) floor->SetDate(info, init);
    }
    RefreshUI();
}

void GoldEggFactoryCtrl::RefreshRoll(bool init) {
    for (int i = 0; i < std::ssize(rollList); ++i) {
        // Piece 0 belongs to floor 1; a piece without a floor view is hidden.
        const GoldEggFloorView* floor = GetFloorView(i + 1);
        GoldEggFloorView::ShowPiece(rollList[i], floor && floor->IsUnlocked(), init);
    }
}

void GoldEggFactoryCtrl::RefreshCollect() {
    txtCollect->SetText(AcNumMgr::ACNum(curCoin));
}

void GoldEggFactoryCtrl::RefreshUI() {
    unlockUI->SetActive(lastFloor != nullptr);
    if (!lastFloor) return;
    txtUnlock->SetText(AcNumMgr::ACNum(lastFloor->GetCost()));
    // at() throws for an unknown id, so the scene needs a view for each floor that can be on sale.
    unlockUI->SetPosition(floorDic.at(lastFloor->floorID).ItemGO->Position() + boardOffset);
}

GoldEggFloorView* GoldEggFactoryCtrl::GetFloorView(int floorID) {
    const auto found = floorDic.find(floorID);
    return found == floorDic.end() ? nullptr : &found->second;
}

GoldEggFactoryCtrl::ChuteView GoldEggFactoryCtrl::GetProductView() {
    if (productPool.empty()) return std::make_unique<GoldEggProductView>();
    ChuteView view = std::move(productPool.back());
    productPool.pop_back();
    return view;
}

void GoldEggFactoryCtrl::ProductFinish(Node& go, double gain) {
    // Each view sits behind a unique_ptr, so its address, captured by the tween in SetFinish,
    // holds while the vector grows or shrinks.
    GoldEggProductView& view = *inUseDic[go.name].emplace_back(GetProductView());
    view.curGain = gain;
    view.SetFinish(go);
}

void GoldEggFactoryCtrl::RecycleProductGo(Node& go) {
    std::vector<ChuteView>& views = inUseDic[go.name];
    // Coins can share a name, so the node's address tells them apart.
    const auto holder = std::ranges::find_if(views, [&go](const ChuteView& view) { return view->go == &go; });
    if (holder == views.end()) {
        Log::Error("{} reached the gold-egg counter without being on the chute", go.name);
        return ReturnProduct(go);
    }
    // The worth is read first, since Retire takes the view away and leaves a null slot, which
    // erase then removes.
    curCoin += (*holder)->curGain;
    Retire(std::move(*holder));
    views.erase(holder);
    RefreshCollect();
    SoundMgr::PlaySound("GoldEgg/clink");
    ObjectPool::PlayFx("fx_goldCoinCollect", fxTime, btnCollect->node().Position() + fxOffset);
}

void GoldEggFactoryCtrl::Retire(ChuteView view) {
    view->HideAll();
    productPool.push_back(std::move(view));
}

}  // namespace GoldEggFactory
