/*
 * Presents one of three bonuses and grants it when the advertisement reports success. `OpenWindow`
 * stores the offer, `Refresh` turns it into texts, a button and an ad placement, and a tap on that
 * button asks for the ad, whose callback is `SuccessAD`. The same window serves the factory and
 * the merge event; which of them is paid is decided at the moment of payment, not when the window
 * opens.
 */
#include "windows/hud/fly_reward_window.h"

#include "economy/currency_mgr.h"
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/merge/merge_game_mgr.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr int flyingCoins = 10;

bool InMergeEvent() {
    return BattleMgr::Instance().state == BattleState::MergeGame;
}

// `Boost` starts the event's own boost and ignores `reward`. Any other type adds to the event's
// coins: 100 coins and a reward of 50 make 150.
void PayInMergeEvent(FlyRewardType type, double reward) {
    auto& event = MergeGame::MergeGameMgr::Instance();
    if (type == FlyRewardType::Boost) return event.OpenBoost();
    event.SetCoin(event.Coin() + reward);
}

}  // namespace

void FlyRewardWindow::OpenWindow(FlyRewardType type, double reward) {
    FlyRewardWindow& window = Instance();
    window.curRewardType = type;
    window.reward = reward;
    // The single instance is used again for each offer, so the mark left by the last payment has
    // to be cleared, or the new bonus would be refused.
    window.paid = false;
    // Runs before the window opens because it sets `adType`, which `OnOpen` puts into the name of
    // the tracked event.
    window.Refresh();
    WindowMgr::OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    btnClose = bg.Get<Button>("btnClose");
    txtTitle = bg.Get<Label>("title");
    imgIcon = bg.Get<Image>("BG/imgIcon");
    txtDesc = bg.Get<Label>("Text (1)");
    txtReward = bg.Get<Label>("BG/txtCount");
    btnCollect = bg.Get<Button>("btnCollect");
    btnBoost = bg.Get<Button>("btnBoost");
    btnAutoCollect = bg.Get<Button>("btnAutoCollect");
}

void FlyRewardWindow::OnOpen() {
    ZTAdMgr::TrackEvent(Format("ad_{0}_BtnDisplay", EnumName(adType)));
}

void FlyRewardWindow::InitMsg() {
    Listen(*btnClose, &FlyRewardWindow::ClickAndClose);
    // The three buttons can share a handler: `ShowOffer` shows the one that fits the offer, and
    // `adType` already tells which ad to ask for.
    for (const auto& button : {btnCollect, btnBoost, btnAutoCollect}) Listen(*button, &FlyRewardWindow::OnTakeClick);
}

void FlyRewardWindow::Refresh() {
    switch (curRewardType) {
        case FlyRewardType::Boost:
            ShowOffer("Boost", "energy", ADType::FlyBoost);
            Util::SetText(txtDesc, "SPEED UP YOUR PRODUCTION FOR 5 MIN!");
            break;
        case FlyRewardType::AutoCollect:
            ShowOffer("Auto Collect", "Bonus_5B", ADType::FlyAutoCollect);
            Util::SetText(txtDesc, "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!");
            break;
        default:
            // Cash is the fallback for each type without a case of its own. Only the icon depends
            // on the merge event; title and placement stay the same.
            ShowOffer("Free Cash", InMergeEvent() ? "coinMerge_02" : "coin_34", ADType::FlyCoin);
            txtReward->SetText(AcNumMgr::ACNum(reward));
    }
}

void FlyRewardWindow::ShowOffer(std::string_view title, std::string_view icon, ADType placement) {
    adType = placement;
    Util::SetText(txtTitle, title);
    Util::SetSprite(*imgIcon, icon);
    // The placement alone drives visibility. Cash shows the amount and hides the description; the
    // two timed bonuses do the reverse, so a text left over from an earlier offer stays out of
    // sight.
    txtReward->SetActive(adType == ADType::FlyCoin);
    txtDesc->SetActive(adType != ADType::FlyCoin);
    btnCollect->SetActive(adType == ADType::FlyCoin);
    btnBoost->SetActive(adType == ADType::FlyBoost);
    btnAutoCollect->SetActive(adType == ADType::FlyAutoCollect);
}

void FlyRewardWindow::OnTakeClick() {
    ZTAdMgr::Instance().ShowRewardAD(adType, [window = Handle<FlyRewardWindow>(this)] { window->SuccessAD(); });
}

void FlyRewardWindow::SuccessAD() {
    // `std::exchange` returns the old value while setting the new one: the first call gets false
    // and pays, a repeated callback gets true and leaves before the sound and the payment.
    if (std::exchange(paid, true)) return;
    SoundMgr::PlaySound("up");
    if (InMergeEvent()) {
        PayInMergeEvent(curRewardType, reward);
        return CloseWindow();
    }
    switch (curRewardType) {
        case FlyRewardType::Boost: Send::SendMsg<SendType::OpenBoost>(); break;
        case FlyRewardType::AutoCollect: Send::SendMsg<SendType::OpenAutoCollect>(); break;
        default:
            // The cash flies from the button to the top bar, as every other cash gift does, so it is seen as it is
            // paid.
            Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, btnCollect->node().Position(), flyingCoins);
            CurrencyMgr::Instance().AddCoin(reward);
    }
    CloseWindow();
}
