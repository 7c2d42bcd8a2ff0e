/*
 * Shows the tap hint until the first press, the same one that starts the run, and leads out of the
 * game.
 */
#include "minigames/parkour/parkour_game_window.h"

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "minigames/parkour/parkour_game_ctrl.h"

namespace ParkourGame {

void ParkourGameWindow::InitCtrl() {
    btnClose = Get<Button>("Root/up/btnClose");
    txtTap = At("Root/txtTap");
}

void ParkourGameWindow::InitMsg() {
    Listen(*btnClose, &ParkourGameWindow::OnCloseClick);
    // The window stays open through a retry, so OnPreOpen does not run then.
    Listen<SendType::PGRetry>(&ParkourGameWindow::PGRetry);
}

void ParkourGameWindow::PGRetry() {
    txtTap->SetActive(true);
}

void ParkourGameWindow::OnFrame() {
    if (txtTap->ActiveSelf() && Input::Pressed()) txtTap->SetActive(false);
}

void ParkourGameWindow::OnCloseClick() {
    ParkourGameCtrl::Instance().StartGame(false);
    // Leaving midway starts the cool-down as well, as a finished run does.
    ParkourGameCtrl::Instance().GameOver(false);
}

}  // namespace ParkourGame
