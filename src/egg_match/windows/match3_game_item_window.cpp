/*
 * Offers one boost for diamonds or for watching an ad while the level is paused. OpenWindow stores
 * the boost, the callback and the manager it pauses; both ways of getting the boost end in
 * SuccessAD, which runs the callback and closes. OnClose then lets the same manager play on.
 */
#include "egg_match/windows/match3_game_item_window.h"

#include "economy/currency_mgr.h"
#include "egg_match/boosts/boost_ctrl.h"
#include "egg_match/turn/level_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/zt_ad_mgr.h"

using namespace egg_match;

namespace {

const char* Description(M3BoostType type) {
    switch (type) {
        // The 5 here and the 30 below repeat extraMoves and extraSeconds from the level's input
        // code, so they have to change together.
        case M3BoostType::ExtraMoves: return "Gives you the 5 extra moves";
        case M3BoostType::ExtraTime: return "Gives you the 30 extra seconds";
        case M3BoostType::Bomb: return "Destroy one item";
        case M3BoostType::FreeMove: return "Switch items";
        case M3BoostType::ExplodeArea: return "Destroy the items in an area";
        default: return nullptr;
    }
}

}  // namespace

// Needs a living LevelManager, because the pause is set on it without a test.
void Match3GameItemWindow::OpenWindow(M3BoostType type, Action callback) {
    curBoostType = type;
    action = std::move(callback);
    paused = LevelManager::Instance;
    paused->SetGameStatus(M3GameState::Pause);
    WindowMgr::OpenWindow<Match3GameItemWindow>();
}

void Match3GameItemWindow::InitCtrl() {
    imgIcon = Get<Image>("Root/BG/icon");
    txtNum = Get<Label>("Root/BG/txtNum");
    txtDesc = Get<Label>("Root/BG/txtDesc");
    imgUnactive = Get<Image>("Root/BG/btn/btnGet/unactive");
    txtCost = Get<Label>("Root/BG/btn/btnGet/txtCount");
}

void Match3GameItemWindow::InitMsg() {
    Listen(Get<Button>("Root/BG/btnClose"), &Match3GameItemWindow::ClickAndClose, false);
    Listen(Get<Button>("Root/BG/btn/btnGet"), &Match3GameItemWindow::OnGetClick, false);
    Listen(Get<Button>("Root/BG/btn/btnAD"), &Match3GameItemWindow::OnAdClick, false);
    Listen<SendType::DiamondChange>(&Match3GameItemWindow::DiamondChange);
}

void Match3GameItemWindow::OnClose() {
    BaseWindow::OnClose();
    // The level may have gone or stopped running while the window was open, and then its state is
    // left alone.
    if (paused && paused->Running()) paused->SetGameStatus(M3GameState::Playing);
    paused = nullptr;
}

void Match3GameItemWindow::Refresh() {
    txtNum->SetText(Format("x{0}", BoostCtrl::GetADBoostCount(curBoostType)));
    // A type without a description leaves the label's earlier text in place.
    if (const char* description = Description(curBoostType)) Util::SetText(txtDesc, description);
    if (BoostCtrl::Instance) imgIcon->sprite = BoostCtrl::Instance->GetIcon(curBoostType);
    txtCost->SetText(NumberText(diamondCost));
    DiamondChange();
}

void Match3GameItemWindow::DiamondChange() {
    // Also runs on each DiamondChange message, so the overlay follows the balance.
    imgUnactive->SetActive(!CanBuy());
}

bool Match3GameItemWindow::CanBuy() {
    // A balance exactly equal to the cost is enough.
    return CurrencyMgr::Instance().Diamond() >= diamondCost;
}

void Match3GameItemWindow::OnGetClick() {
    SoundMgr::PlaySound("click");
    // The overlay only shows that the price is out of reach; this test is what refuses the
    // purchase before any diamonds are taken.
    if (!CanBuy()) return MsgTipWindow::ShowTip("Not much diamonds");
    CurrencyMgr::Instance().AddDiamond(-diamondCost);
    SuccessAD();
}

void Match3GameItemWindow::OnAdClick() {
    ZTAdMgr::Instance().ShowRewardAD(ADType::M3GItem, [this] { SuccessAD(); });
}

void Match3GameItemWindow::SuccessAD() {
    // The callback runs before the window closes, so the boost is granted while the level is still
    // paused.
    if (action) action(curBoostType);
    CloseWindow();
}
