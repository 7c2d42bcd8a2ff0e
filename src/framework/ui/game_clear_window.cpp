/*
 * Wires the control `Root/BG/btnHire` as the button that closes this window.
 */
#include "framework/ui/game_clear_window.h"

#include "engine/ui/button.h"

void GameClearWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnHire");
}

void GameClearWindow::InitMsg() {
    Listen(*btnClose, &GameClearWindow::CloseWindow);
}
