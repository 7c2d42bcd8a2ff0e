/*
 * Plays the click sound first, then the wired action, whatever it does.
 */
#include "windows/hud/panels/hud_panel.h"

#include "framework/settings/sound_mgr.h"

void HudPanel::Wire(Button& button, std::function<void()> action) {
    Listen(button, [action = std::move(action)] {
        SoundMgr::PlaySound("click");
        action();
    });
}
