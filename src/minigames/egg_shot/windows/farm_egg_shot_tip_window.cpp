/*
 * Introduces the game and runs a callback once when either button closes the window.
 */
#include "minigames/egg_shot/windows/farm_egg_shot_tip_window.h"

#include "engine/ui/button.h"
#include "framework/settings/sound_mgr.h"

namespace EggShot {

void FarmEggShotTipWindow::ShowWindow(std::function<void()> onClosed) {
    // Stored before opening, and replaces a callback that has not run yet.
    Instance().action = std::move(onClosed);
    WindowMgr::OpenWindow<FarmEggShotTipWindow>();
}

void FarmEggShotTipWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    btnOK = Get<Button>("Root/BG/btnOK");
}

void FarmEggShotTipWindow::InitMsg() {
    Listen(*btnClose, &FarmEggShotTipWindow::OnCloseClick);
    Listen(*btnOK, &FarmEggShotTipWindow::OnCloseClick);
}

void FarmEggShotTipWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    // Emptied before the call, so a second press runs nothing; with no callback set, the press
    // just closes the window.
    if (const auto once = std::exchange(action, nullptr)) once();
    CloseWindow();
}

}  // namespace EggShot
