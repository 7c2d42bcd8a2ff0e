/*
 * Turns two buttons into one answer: yes asks RateMgr for the store review, and either button
 * closes the window.
 */
#include "services/device/rate_window.h"

#include "engine/ui/button.h"
#include "framework/settings/sound_mgr.h"
#include "services/device/rate_mgr.h"

void RateWindow::InitMsg() {
    Listen(Get<Button>("Root/BG/btnYes"), [this] { Answer(true); });
    Listen(Get<Button>("Root/BG/btnNo"), [this] { Answer(false); });
}

void RateWindow::Answer(bool yes) {
    SoundMgr::PlaySound("click");
    if (yes) RateMgr::Instance().ShowRate();
    CloseWindow();
}
