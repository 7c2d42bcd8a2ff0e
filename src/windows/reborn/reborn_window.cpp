/*
 * Shows the current rung beside the next and carries out the climb. Refresh reads rungs, cost and
 * medal count from RebornMgr, so it runs before each opening and again once Reborn has changed the
 * ladder. A climb brings up the completion panel, and OnOKClick hides it and then asks for an
 * interstitial advertisement.
 */
#include "windows/reborn/reborn_window.h"

#include "economy/reborn_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr int flyingDiamonds = 10;

}  // namespace

void RebornWindow::OpenWindow(bool isGuide) {
    // Set on every opening, so a guided visit does not leave its mark on the next one.
    Instance().isGuide = isGuide;
    WindowMgr::OpenWindow<RebornWindow>();
}

void RebornWindow::InitCtrl() {
    const Node& body = At("Root/BG/Bg");
    btnClose = Get<Button>("Root/BG/btnClose");
    btnReborn = body.Get<Button>("layout/btnReborn");
    txtReborn = btnReborn->Get<Label>("txtCount");
    btnUnActive = btnReborn->Get<Button>("unActive");
    txtTarget = body.Get<Label>("layout/Text");
    curView.Init(body.At("BG/current"));
    nextView.Init(body.At("BG/next"));
    medalViewList = RebornMedalView::BindRow(body.At("BG/medal/medals"));

    completeTr = At("Root/Complete");
    completeTr->SetActive(false);
    completeView.Init(completeTr->At("content"));
    btnOK = completeTr->Get<Button>("btnOK");
}

void RebornWindow::InitMsg() {
    Listen(*btnClose, &RebornWindow::ClickAndClose);
    Listen(*btnReborn, &RebornWindow::OnRebornClick);
    Listen(*btnUnActive, &RebornWindow::OnUnActiveClick);
    Listen(*btnOK, &RebornWindow::OnOKClick);
}

void RebornWindow::Refresh() {
    const RebornMgr& ladder = RebornMgr::Instance();
    const bool hasNext = !ladder.IsMax();
    curView.SetData(ladder.curRefReborn);
    // At the top there is no next rung, so both sides show the current one, and the cost and its
    // coin are hidden below.
    nextView.SetData(hasNext ? ladder.nextRefReborn : ladder.curRefReborn);
    // This overlay is a button of its own inside btnReborn: while a climb is not possible, a click
    // on it brings the tip from OnUnActiveClick.
    btnUnActive->SetActive(!ladder.CanReborn());
    txtTarget->SetText(AcNumMgr::ACNum(ladder.rebornCost));
    txtTarget->SetActive(hasNext);
    // The coin is found as a sibling of the label, so the two must keep the same parent.
    txtTarget->At("../coin").SetActive(hasNext);
    Util::SetText(txtReborn, hasNext ? "Increase Income" : "Max");
    RebornMedalView::ShowRow(medalViewList, ladder.RebornCount());
}

void RebornWindow::OnRebornClick() {
    SoundMgr::PlaySound("click");
    RebornMgr& ladder = RebornMgr::Instance();
    if (!ladder.CanReborn()) return;
    ladder.Reborn(isGuide);
    Refresh();
    // Filled after Reborn, when curRefReborn is read as the rung just reached.
    completeView.SetData(ladder.curRefReborn);
    completeTr->SetActive(true);
    Send::SendMsg<SendType::ShowFarm>(false);
    // The farm window does not follow that message, and would stay over the factory.
}

void RebornWindow::OnUnActiveClick() {
    SoundMgr::PlaySound("click");
    MsgTipWindow::ShowTip("Not much cash");
}

void RebornWindow::OnOKClick() {
    SoundMgr::PlaySound("click");
    // The number of flying diamonds is fixed and does not follow the reward of the rung.
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Diamond, node().Position(), flyingDiamonds);
    completeTr->SetActive(false);
    ZTAdMgr::Instance().ShowInterstitialAD("Reborn", true);
}
