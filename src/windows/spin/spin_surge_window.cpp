/*
 * Takes a prize from OpenWindow, spins a wheel of multipliers and pays the prize times the result.
 * StartSpin draws the multiplier before the wheel moves, TurnTo brings its segment under the
 * pointer, and Pay runs when the turn ends. The window then shines and closes itself. While it
 * turns, OnFrame keeps the multiplier label in step with the wheel.
 */
#include "windows/spin/spin_surge_window.h"

#include <algorithm>
#include <cmath>

#include "economy/currency_mgr.h"
#include "economy/spin/spin_mgr.h"
#include "engine/ui/image.h"
#include "framework/time/co_delegator.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/spin/wheel_ticker.h"

void SpinSurgeWindow::OpenWindow(RewardType type, double amount) {
    SpinSurgeWindow& window = Instance();
    window.rewardType = type;
    window.reward = amount;
    // Writes through handles that InitCtrl binds, so InitCtrl must have run on the instance by
    // now.
    Util::SetSprite(*window.imgReward, type == RewardType::Diamond ? "diamond_11" : "coin_02");
    window.txtReward->SetText(AcNumMgr::ACNum(amount));
    WindowMgr::OpenWindow<SpinSurgeWindow>();
}

void SpinSurgeWindow::InitCtrl() {
    BindWheel("Root/BG/layout/btnSpin", ADType::SurgeSpin);
    txtReward = Get<Label>("Root/BG/layout/txtReward");
    imgReward = Get<Image>("Root/BG/layout/txtReward/Image");
    txtMul = Get<Label>("Root/BG/layout/txtMul");
    for (const Handle<Node>& segment : spinParent->Children()) viewList.emplace_back(*segment);
}

void SpinSurgeWindow::OnPreOpen() {
    WheelWindow::OnPreOpen();
    RefreshList();
    // Nothing here turns the wheel back after an earlier spin, so the label is matched to the
    // angle it stands at.
    CheckCurMul();
}

void SpinSurgeWindow::OnPreClose() {
    // Stops a pending ShineAndClose, which could otherwise close the window after it has been
    // opened again.
    CoDelegator::StopTask(coDelay);
}

void SpinSurgeWindow::OnFrame() {
    if (tweener) CheckCurMul();
}

void SpinSurgeWindow::RefreshList() {
    const auto& multipliers = SpinMgr::Instance().surgeProbDic;
    const float perAngle = fullTurn / static_cast<float>(multipliers.size());
    std::size_t shown = 0;
    for (const auto& [mul, weight] : multipliers) {
        if (shown == viewList.size()) break;
        // Segments are laid out at negative angles: with eight multipliers each takes 45 degrees,
        // and the third lies at -90.
        viewList[shown].SetData(mul, -perAngle * static_cast<float>(shown));
        ++shown;
    }
    for (std::size_t i = shown; i < viewList.size(); ++i) viewList[i].Clear();
}

void SpinSurgeWindow::CheckCurMul() {
    const auto count = static_cast<int>(SpinMgr::Instance().surgeProbDic.size());
    int index = WheelTicker::SegmentUnderPointer(*spinParent, count);
    if (index >= std::ssize(viewList)) index = 0;
    // The text is written only when another segment comes under the pointer, not on each frame.
    if (index == curIndex) return;
    curIndex = index;
    txtMul->SetText(viewList[index].Text());
}

void SpinSurgeWindow::StartSpin() {
    const float mul = SpinMgr::Instance().GetSurgeSpinMul();
    Log::Info("Surge multiplier: {}", mul);
    // Found by exact equality, so the drawn value must be the very one that SetData stored; with
    // no match the wheel stops at angle 0.
    const auto view = std::ranges::find(viewList, mul, &SurgeSpinView::mul);
    TurnTo(view == viewList.end() ? 0 : view->angle, [this, mul] { Pay(mul); });
}

void SpinSurgeWindow::Pay(float mul) {
    SoundMgr::PlaySound("cost");
    double amount = reward * mul;
    if (rewardType == RewardType::Diamond) {
        // Diamonds are paid whole, rounded down: 5 times 1.5 is 7.5 and pays 7.
        amount = std::trunc(amount);
        CurrencyMgr::Instance().AddDiamond(amount);
    } else if (rewardType == RewardType::Coin) {
        CurrencyMgr::Instance().AddCoin(amount);
    }
    FlyPrize(rewardType, amount);
    Util::SetSprite(shine->Get<Image>("prize/icon"), rewardType == RewardType::Diamond ? "diamond_pile" : "coin_bag");
    shine->Get<Label>("prize/txtCount").SetText("+" + AcNumMgr::ACNum(amount));

    // The prize is paid, so the window may be left during the shine. `tweener` stays set, which
    // still blocks a second spin.
    canClose = true;
    coDelay = CoDelegator::StartTask(this, ShineAndClose());
}

Routine SpinSurgeWindow::ShineAndClose() {
    co_await Shine();
    CloseWindow();
}
