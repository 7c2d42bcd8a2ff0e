/*
 * Builds the panels of the main screen and passes the window's opening and message calls on to
 * each of them. The window keeps three things for itself: the visibility of its root and side
 * columns, the touch blocker with its time limit, and the timer of the bonus bubble. Farm, factory
 * and blocker messages from elsewhere arrive at the small handlers below.
 */
#include "windows/hud/main_window.h"

#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "factory_scene/effects/fly_reward_proxy.h"
#include "factory_scene/factory_ctrl.h"
#include "framework/settings/sound_mgr.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/executives/ceo_panel.h"
#include "windows/hud/collect_button.h"
#include "windows/hud/factory_arrows.h"
#include "windows/hud/feature_buttons.h"
#include "windows/hud/guide_finger.h"
#include "windows/hud/new_line_button.h"
#include "windows/hud/offer_buttons.h"
#include "windows/hud/panels/time_progress_panel.h"
#include "windows/hud/panels/tip_panel.h"
#include "windows/worlds/map_window.h"

// Initialises a panel as soon as it is added, so its `InitCtrl` can find panels added before it
// but not those that follow. The order of these calls is also the order of the loops below.
template <class Panel>
void MainWindow::AddPanel(std::string_view path) {
    Panel& panel = At(path).GetOrAdd<Panel>();
    panel.InitCtrl();
    panels.push_back(panel);
}

void MainWindow::InitCtrl() {
    rootPanel = At("Root");
    topPanel = At("Root/Top");
    touchMaskTr = At("mask");
    dockTr = At("Root/BG/Buttons");
    flyReward = Get<FlyRewardProxy>("Root/FlyReward");
    flyReward->Init();

    AddPanel<GuideFinger>();  // first: the others find it, and may set it again after it has hidden itself
    AddPanel<CEOPanel>("Root/Top/LeftPanel/CEO");
    AddPanel<TimeProgressPanel>("Root/Top/LeftPanel/TimeProgress");
    AddPanel<TipPanel>("Root/Top/LeftPanel/Tip");
    AddPanel<FeatureButtons>();
    AddPanel<FactoryArrows>();
    AddPanel<NewLineButton>();
    AddPanel<CollectButton>();
    AddPanel<OfferButtons>();
}

float MainWindow::DockTop() {
    float edge = 0;
    // `IsOpen` is asked before `Instance()` is used. The root is hidden while the farm is in view,
    // and the dock then counts as absent too.
    if (!WindowMgr::IsOpen<MainWindow>() || !Instance().rootPanel->ActiveSelf()) return edge;
    for (const Handle<Graphic>& part : Instance().dockTr->FindAllBelow<Graphic>()) {
        if (!part->node().ActiveInTree()) continue;
        // Keeps the highest top edge: visible parts ending at 120 and 180 give 180. A part without
        // a screen rectangle is passed over.
        if (const std::optional<Rect> box = Interface::ScreenRect(part->node())) edge = std::max(edge, box->max.y);
    }
    return edge;
}

void MainWindow::OnPreOpen() {
    ShowTouchMask(false);
    for (const auto& panel : panels) panel->OnPreOpen();
}

void MainWindow::OnOpen() {
    for (const auto& panel : panels) panel->OnOpen();
}

void MainWindow::InitMsg() {
    for (const auto& panel : panels) panel->InitMsg();
    Listen<SendType::FactoryChange>(&MainWindow::OnFactoryChange);
    Listen<SendType::ShowFarm>(&MainWindow::ShowFarm);
    Listen<SendType::ShowTouchMask>(&MainWindow::ShowTouchMask);
}

void MainWindow::ClearMsg() {
    for (const auto& panel : panels) panel->ClearMsg();
}

void MainWindow::OnFrame() {
    UpdateFlyReward();
    if (!touchMaskTr->ActiveSelf()) return;
    curMaskTime += Clock::Delta();
    if (curMaskTime >= maxMaskTime) ShowTouchMask(false);
}

void MainWindow::ShowTopPanel(bool show) {
    // In a portal the request is dropped, not remembered; whoever needs the columns afterwards has
    // to ask again, as `OnFactoryChange` does.
    if (!FactoryCtrl::inPortal) topPanel->SetActive(show);
}

void MainWindow::OnWorldClick() {
    SoundMgr::PlaySound("click");
    WindowMgr::OpenWindow<MapWindow>();
}

void MainWindow::ShowFarm(bool show) {
    rootPanel->SetActive(!show);
}

void MainWindow::ShowTouchMask(bool show) {
    touchMaskTr->SetActive(show);
    // The time starts over with each call, so a blocker requested again after 4 seconds lasts
    // another 5 from then.
    curMaskTime = 0;
}

void MainWindow::UpdateFlyReward() {
    // Time counts only while no bubble flies and the feature is open. The time gathered so far is
    // kept, not cleared, during such a pause.
    if (flyReward->inFly || !FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::FlyReward)) return;
    curShowFlyTime += Clock::Delta();
    if (curShowFlyTime < maxShowFlyTime) return;
    // Cleared before the ad check: if no ad is ready, this bubble is skipped and the next try
    // comes after another full 60 seconds.
    curShowFlyTime = 0;
    if (ZTAdMgr::Instance().IsRewardADReady()) flyReward->Show();
}
