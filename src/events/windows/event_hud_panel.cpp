/*
 * Keeps the shared parts of an event's screen up to date. Bind has to come first, since the other
 * methods use the event and the nodes it stores. Opening fills in all values; after that, coins
 * and the bar follow messages, while the time is refreshed from OnFrame.
 */
#include "events/windows/event_hud_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/shared/event_board.h"
#include "events/shared/event_mgr.h"
#include "events/windows/merge_game_info_window.h"
#include "factory_scene/effects/gain_coin_ctrl.h"
#include "framework/tools/ac_num_mgr.h"
#include "services/ads/zt_ad_mgr.h"

void EventHudPanel::Bind(EventMgr& eventMgr, Button& infoButton, Node& bottomBar) {
    event = &eventMgr;
    btnInfo = infoButton;
    rectBottom = bottomBar;
    // The bar's resting place is kept, so that each refresh adds the banner's height to it and
    // repeated calls do not push the bar higher.
    bottomPos = bottomBar.AnchoredPosition();
    imgCoin = At("Root/up/BG/Coin/imgIcon");
    txtCoin = Get<Label>("Root/up/BG/Coin/Text");
    txtTime = Get<Label>("Root/up/BG/Time/Text");
}

void EventHudPanel::OnPreOpen() {
    RefreshCoin();
    RefreshLimitTime();
    RefreshBottomPos();
}

void EventHudPanel::InitMsg() {
    Wire(*btnInfo, [this] { MergeGameInfoWindow::OpenWindow(event->rules.animalType, EventBoard::TargetLv); });
    Listen(event->rules.coinChange, &EventHudPanel::RefreshCoin);
    Listen(event->rules.showFlyCoin, &EventHudPanel::ShowFlyCoin);
    Listen<SendType::OnBannerShow>(&EventHudPanel::RefreshBottomPos);
}

void EventHudPanel::OnFrame() {
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshLimitTime();
}

void EventHudPanel::RefreshCoin() {
    txtCoin->SetText(AcNumMgr::ACNum(event->Coin()));
}

void EventHudPanel::RefreshLimitTime() {
    // Passing true lets this refresh open the reward's window once the time has run out.
    txtTime->SetText(EventMgr::TimeText(event->SecondsLeft(true)));
}

void EventHudPanel::RefreshBottomPos() {
    // A banner height of 0 puts the bar back at its resting place.
    rectBottom->SetAnchoredPosition(bottomPos + Vec2(0, ZTAdMgr::Instance().GetBannerHeight()));
}

void EventHudPanel::ShowFlyCoin(Vec3 start, int count) {
    GainCoinCtrl::Instance().ShowFlyEffect(0, start, imgCoin->Position(), count, event->rules.coinIcon);
}
