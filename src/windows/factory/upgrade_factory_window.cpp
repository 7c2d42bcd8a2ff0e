/*
 * Compares a factory's step with the next and takes it. OpenWindow works out both incomes and
 * keeps them in the single instance, and OnPreOpen draws them with the cost and the medals.
 * OnUpgradeClick takes the step and uncovers the completion panel, whose button closes the window.
 */
#include "windows/factory/upgrade_factory_window.h"

#include "economy/factories/factory_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/ui/msg_tip_window.h"

void UpgradeFactoryWindow::OpenWindow(FactoryInfo* info) {
    UpgradeFactoryWindow& window = Instance();
    window.factoryInfo = info;
    // `info` is read without a test, so it must not be null.
    window.income = info->secondIncome;
    window.nextIncome = info->GetFirstFloor()->CountStepIncome(info->FactoryStep() + 1);
    WindowMgr::OpenWindow<UpgradeFactoryWindow>();
}

void UpgradeFactoryWindow::InitCtrl() {
    const Node& body = At("Root/BG/Bg");
    btnClose = Get<Button>("Root/BG/btnClose");
    btnUpgrade = body.Get<Button>("layout/btnReborn");
    btnUnActive = btnUpgrade->Get<Button>("unActive");
    txtCost = body.Get<Label>("layout/Text");
    curView.Init(body.At("BG/current"));
    nextView.Init(body.At("BG/next"));
    medalViewList = RebornMedalView::BindRow(body.At("BG/medal/medals"));

    completeTr = At("Root/Complete");
    completeView.Init(completeTr->At("content"));
    btnOK = completeTr->Get<Button>("btnOK");
}

void UpgradeFactoryWindow::OnPreOpen() {
    // Puts away the panel that an earlier upgrade left showing.
    completeTr->SetActive(false);
    if (!factoryInfo) return;
    const int step = factoryInfo->FactoryStep();
    curView.SetData(step, income);
    nextView.SetData(step + 1, nextIncome);
    txtCost->SetText(AcNumMgr::ACNum(factoryInfo->GetStepUpgradeCost()));
    btnUnActive->SetActive(!factoryInfo->CanStepUpgrade());
    RebornMedalView::ShowRow(medalViewList, step);
}

void UpgradeFactoryWindow::InitMsg() {
    Listen(*btnClose, &UpgradeFactoryWindow::ClickAndClose);
    Listen(*btnOK, &UpgradeFactoryWindow::ClickAndClose);
    Listen(*btnUpgrade, &UpgradeFactoryWindow::OnUpgradeClick);
    // Both looks of the button share a handler that tests CanStepUpgrade again, so cash earned
    // since opening counts although the inactive look is still there.
    Listen(*btnUnActive, &UpgradeFactoryWindow::OnUpgradeClick);
}

void UpgradeFactoryWindow::OnUpgradeClick() {
    SoundMgr::PlaySound("click");
    // The visible completion panel marks the step as taken, so a further click cannot take
    // another.
    if (!factoryInfo || completeTr->ActiveSelf()) return;
    if (!factoryInfo->CanStepUpgrade()) return MsgTipWindow::ShowTip("Not much cash");
    factoryInfo->StepUpgrade();
    // The step is read after the upgrade, while the income is the one worked out on opening: a
    // window opened at step 2 completes with 3 and the income shown for 3.
    completeView.SetData(factoryInfo->FactoryStep(), nextIncome);
    completeTr->SetActive(true);
}
