/*
 * Connects a running mini game with the panel for its animal. OpenWindow stores the game,
 * OnPreOpen picks and fills the panel, and OnOpen starts the game. From then on OnFrame drives the
 * panel's m_Update, and count messages reach its RefreshCount.
 */
#include "farm/windows/farm_mini_game_window.h"

#include "engine/ui/button.h"
#include "farm/tasks/base_mini_game_ctrl.h"
#include "farm/tasks/panels/farm_mini_game_chicken_ui_view.h"
#include "farm/tasks/panels/farm_mini_game_cow_ui_view.h"
#include "farm/tasks/panels/farm_mini_game_sheep_ui_view.h"
#include "framework/settings/sound_mgr.h"

void FarmMiniGameWindow::OpenWindow(BaseMiniGameCtrl& game) {
    Instance().miniGameCtrl = game;
    WindowMgr::OpenWindow<FarmMiniGameWindow>();
}

void FarmMiniGameWindow::InitCtrl() {
    btnClose = Get<Button>("btnClose");
    // All three panels are built once and kept; opening only switches which one is active.
    uiDic[AnimalType::Chicken] = std::make_unique<FarmMiniGameChickenUIView>(At("Game_Chicken"));
    uiDic[AnimalType::Cow] = std::make_unique<FarmMiniGameCowUIView>(At("Game_Cow"));
    uiDic[AnimalType::Sheep] = std::make_unique<FarmMiniGameSheepUIView>(At("Game_Sheep"));
}

void FarmMiniGameWindow::OnPreOpen() {
    btnClose->SetActive(false);
    if (!miniGameCtrl) return;
    for (const auto& [type, panel] : uiDic) panel->tr->SetActive(type == miniGameCtrl->animalType);
    // The panel must receive the game before RefreshCount, which reads the count through it.
    CurrentPanel().OnPreOpen(*miniGameCtrl);
    RefreshCount();
}

void FarmMiniGameWindow::OnOpen() {
    // Started only here, after OnPreOpen has reset the guide and the count.
    if (miniGameCtrl) miniGameCtrl->StartGame();
}

void FarmMiniGameWindow::InitMsg() {
    Listen(*btnClose, &FarmMiniGameWindow::OnCloseClick);
    Listen<SendType::FarmMiniGameCountChange>(&FarmMiniGameWindow::RefreshCount);
}

void FarmMiniGameWindow::OnFrame() {
    if (miniGameCtrl) CurrentPanel().m_Update();
}

// Needs a game to be set and a panel registered for its animal in InitCtrl.
FarmMiniGameUIView& FarmMiniGameWindow::CurrentPanel() {
    return *uiDic.at(miniGameCtrl->animalType);
}

void FarmMiniGameWindow::RefreshCount() {
    CurrentPanel().RefreshCount();
}

void FarmMiniGameWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    // The game is put away first, then the farm's windows come back.
    miniGameCtrl->ShowGame(false);
    BaseMiniGameCtrl::RestoreFarmWindows();
}
