/*
 * Shows each button of the right column while the thing behind it is on offer, and starts that
 * thing on a tap. Most buttons have a small refresh that asks the manager concerned; it runs on
 * opening and again on that manager's message. The merge button also renews its countdown from
 * `OnFrame`, while the cowboy and conveyor countdowns are handed to `BtnTimeProxy` with a function
 * that supplies the time.
 */
#include "windows/hud/offer_buttons.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/reborn_mgr.h"
#include "egg_match/egg_match_ctrl.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/merge/merge_game_mgr.h"
#include "factory_scene/effects/btn_time_proxy.h"
#include "framework/tools/util.h"
#include "minigames/parkour/parkour_game_ctrl.h"
#include "windows/factory/conveyor_window.h"
#include "windows/shop/shop_window.h"

void OfferButtons::InitCtrl() {
    const Node& column = At("Root/Top/RightPanel");
    btnMultiple = column.Get<Button>("BtnMultiple");
    btnConveyor = column.Get<Button>("BtnConveyor");
    btnMerge = column.Get<Button>("BtnMerge");
    btnCowboy = column.Get<Button>("BtnLasso");
    btnParkour = column.Get<Button>("BtnParkour");
    btnMatch = column.Get<Button>("BtnMatch3");

    txtMultiple = btnMultiple->Get<Label>("Text");
    txtMerge = btnMerge->Get<Label>("txtTime");
    btnCowboy->At("txtTime").GetOrAdd<BtnTimeProxy>().Init([] { return Cowboy::CowboyMgr::Instance().GetLimitTime(); },
                                                           ShowTimeType::Hour);
    imgConveyor = btnConveyor->Get<Image>("iconConveyor");
    btnConveyor->At("txtTime").GetOrAdd<BtnTimeProxy>().Init([] { return FactoryMgr::Instance().GetSkinSaveTime(); },
                                                             ShowTimeType::Minute);
}

// The conveyor button has no refresh here: its handler needs a skin ID, which arrives with the
// `ShowConveyorBtn` message.
void OfferButtons::OnPreOpen() {
    RefreshMultiple();
    RefreshMergeBtn();
    RefreshCowboyBtn();
    RefreshParkourBtn();
    RefreshMatchBtn();
}

void OfferButtons::InitMsg() {
    Wire(*btnMultiple, [] { ShopWindow::OpenWindow(ShopPageType::Boost); });
    // The skin is looked up at the moment of the tap, so the window gets the one saved then and
    // not the one known when the button was wired.
    Wire(*btnConveyor, [] { ConveyorWindow::OpenWindow(FactoryMgr::Instance().curSaveSkinID, false); });
    Wire(*btnMerge, [] { MergeGame::MergeGameMgr::Instance().StartMergeGame(true); });
    Wire(*btnCowboy, [] { Cowboy::CowboyMgr::Instance().StartMergeGame(true); });
    Wire(*btnParkour, [] { ParkourGame::ParkourGameCtrl::Instance().StartGame(true); });
    Wire(*btnMatch, [] {
        // The gain is cleared before the match starts, so that gold from an earlier round does not
        // count in this one.
        EggMatchCtrl::Instance().gainGold = 0;
        EggMatchCtrl::Instance().StartMatch(true);
    });

    Listen<SendType::TotalBoostMulChange>(&OfferButtons::RefreshMultiple);
    Listen<SendType::RebornMsg>(&OfferButtons::RefreshMultiple);
    Listen<SendType::ShowConveyorBtn>(&OfferButtons::ShowConveyorBtn);
    Listen<SendType::MGShowBtn>(&OfferButtons::RefreshMergeBtn);
    Listen<SendType::CBShowBtn>(&OfferButtons::RefreshCowboyBtn);
    Listen<SendType::ShowPGEnter>(&OfferButtons::RefreshParkourBtn);
    Listen<SendType::EggMatchChanceChange>(&OfferButtons::RefreshMatchBtn);
}

void OfferButtons::OnFrame() {
    mergeLabelAge += Clock::Delta();
    // The countdown and the button's visibility are renewed about once a second rather than on
    // every frame.
    if (mergeLabelAge >= 1) RefreshMergeBtn();
}

void OfferButtons::RefreshMergeBtn() {
    const auto& event = MergeGame::MergeGameMgr::Instance();
    // Any refresh restarts the second, including one caused by a message; the next timed one then
    // comes a full second later.
    mergeLabelAge = 0;
    txtMerge->SetText(event.GetLimitTime(false));
    btnMerge->SetActive(event.CanShowBtn());
}

void OfferButtons::RefreshCowboyBtn() {
    btnCowboy->SetActive(Cowboy::CowboyMgr::Instance().CanShowBtn());
}

void OfferButtons::RefreshMultiple() {
    float multiple = BoostMgr::Instance().totalMul;
    // The reborn profit multiplies the boosts rather than adding to them, and counts only while
    // reborn is enabled. Boosts of 2 and a profit of 1.5 show `x3`; a result of 1 or less clears
    // the text and hides the button.
    if (RebornMgr::IsEnable()) multiple *= RebornMgr::Instance().GetRebornProfit();
    txtMultiple->SetText(multiple > 1 ? Format("x{0}", multiple) : "");
    btnMultiple->SetActive(multiple > 1);
}

void OfferButtons::ShowConveyorBtn(int skinID) {
    // The number is padded to two digits to match the sprite names: skin 7 asks for `conveyor_07`.
    Util::SetSprite(*imgConveyor, Format("conveyor_{0:00}", skinID));
    // Skin 0 means that nothing is on offer, so the message that brings the button out also takes
    // it away.
    btnConveyor->SetActive(skinID != 0);
}

void OfferButtons::RefreshParkourBtn() {
    btnParkour->SetActive(ParkourGame::ParkourGameCtrl::Instance().CanShowEnter());
}

void OfferButtons::RefreshMatchBtn() {
    // The button goes once the last chance is used, when `EggMatchChanceChange` reports it.
    btnMatch->SetActive(EggMatchCtrl::Instance().MatchChance() > 0);
}
