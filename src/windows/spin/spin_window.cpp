/*
 * Draws a prize, turns the wheel to it, pays it and then decides what follows. The result is fixed
 * in StartSpin before the wheel moves; Pay runs when the turn ends and starts Celebrate, which
 * waits out the shine and any manager window. Celebrate then opens a card draw or the surge wheel,
 * or simply makes the wheel ready again. Until it calls Rest, the window can be neither left nor
 * spun.
 */
#include "windows/spin/spin_window.h"

#include <algorithm>

#include "economy/cards/manager_card_mgr.h"
#include "economy/spin/spin_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/ref_language.h"
#include "framework/time/co_delegator.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/managers/manager_info_window.h"
#include "windows/managers/manager_spin_window.h"
#include "windows/spin/spin_surge_window.h"

void SpinWindow::InitCtrl() {
    BindWheel("Root/BG/layout/btnHire", ADType::Spin);
    fillBg = At("Root/BG/layout/fillBg");
    imgFill = fillBg->Get<Image>("fill");
    for (const Handle<Node>& segment : spinParent->Children()) viewList.emplace_back(*segment);
}

void SpinWindow::OnPreOpen() {
    WheelWindow::OnPreOpen();
    fillBg->SetActive(ManagerCardMgr::IsEnable());
    RefreshList();
    RefreshMgrCardFill();
}

void SpinWindow::OnOpen() {
    ZTAdMgr::TrackEvent("ad_Spin_Reward_BtnDisplay");
}

void SpinWindow::RefreshList() {
    const auto& segments = SpinMgr::Instance().infoList;
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        if (i < segments.size()) {
            // With six prizes each segment takes 60 degrees, and the one at index 2 lies at -120.
            viewList[i].SetData(*segments[i], -fullTurn / static_cast<float>(segments.size()) * static_cast<float>(i));
        } else {
            viewList[i].Clear();
        }
    }
}

void SpinWindow::RefreshMgrCardFill() {
    // The cast keeps the fraction: two turns out of five give 0.4, where integer division would
    // give 0.
    imgFill->fill = static_cast<float>(SpinMgr::Instance().SpinCount()) / SpinMgr::canGetMgrCardSpinCount;
}

void SpinWindow::StartSpin() {
    const int index = SpinMgr::Instance().GetSpinIndex();
    Log::Info("Spin index: {}", index);
    RefreshMgrCardFill();

    const SpinInfo* prize = SpinMgr::Instance().GetSpinInfo(index);
    // Compares addresses, so the prize must be the same object that RefreshList handed to the
    // view.
    const auto view = std::ranges::find(viewList, prize, &SpinView::spinInfo);
    // For a segment at -90 and a wheel standing at 30, TurnTo turns by 90 - 30 + 1080 = 1140
    // degrees. The wheel ends at 1170, which is 90 past whole turns and cancels the segment's own
    // -90.
    TurnTo(view == viewList.end() ? 0 : view->angle, [this, prize] { Pay(prize); });
}

void SpinWindow::Pay(const SpinInfo* prize) {
    // With nothing to pay, the wheel must still be released, or `tweener` and `canClose` would
    // keep both buttons blocked.
    if (!prize) return Rest();
    SoundMgr::PlaySound("cost");
    prize->GetReward();
    const double amount = prize->GetRewardValue();
    FlyPrize(prize->rewardType, amount);
    ShowPrize(prize->rewardType, amount);
    // A manager is shown on its card at once, as a floor or a draw shows the one it gives.
    if (prize->rewardType == RewardType::MgrCard) {
        ManagerCardMgr::Instance().ShowNewMgrCard(false);
        GiveWayTo("ManagerInfoWindow");
    }
    CoDelegator::StartTask(this, Celebrate(prize->rewardType, amount));
}

void SpinWindow::ShowPrize(RewardType type, double amount) {
    Node& plaque = shine->At("prize");
    Image& icon = plaque.Get<Image>("icon");
    Label& text = plaque.Get<Label>("txtCount");
    const ManagerCardInfo* card = type == RewardType::MgrCard ? ManagerCardMgr::Instance().newMgrCard : nullptr;

    // Hidden for an Item, and for a manager prize without a card; what the lower branch writes is
    // then not seen.
    plaque.SetActive(card || type == RewardType::Coin || type == RewardType::Diamond);
    if (card) {
        Util::SetSprite(icon, card->refCard->IconStr, "UI/charIcon");
        text.SetText(RefLanguage::GetValueParam(card->refCard->Name));
    } else {
        Util::SetSprite(icon, type == RewardType::Coin ? "coin_34" : "diamond_few");
        text.SetText("+" + AcNumMgr::ACNum(amount));
    }
}

Routine SpinWindow::Celebrate(RewardType type, double amount) {
    co_await Shine();
    // A draw that is due now would show its own cards over the manager just won.
    co_await Until([] { return !WindowMgr::IsOpen<ManagerInfoWindow>(); });
    // A due draw comes before the surge wheel, so a coin prize won on that turn does not lead on
    // to it.
    if (SpinMgr::Instance().CheckSpinCount()) {
        ManagerSpinWindow::OpenWindow(ManagerCardRewardType::Spin);
        RefreshMgrCardFill();
    } else if (type == RewardType::Coin) {
        // This window closes before the surge wheel opens with the amount just won.
        CloseWindow();
        SpinSurgeWindow::OpenWindow(type, amount);
    }
    Rest();
}
