#include "windows/hud/panels/hud_panel.h"

#include "engine/ui/button.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"

void HudPanel::ClearMsg() {
    StopListening();
    for (const Handle<Button>& button : std::exchange(wiredButtons, {})) Util::RemoveListener(*button);
}

void HudPanel::Listen(Button& button, std::function<void()> action, bool vibrate) {
    Util::AddListener(button, this, std::move(action), vibrate);
    wiredButtons.emplace_back(button);
}

void HudPanel::Wire(Button& button, std::function<void()> action) {
    Listen(button, [action = std::move(action)] {
        SoundMgr::PlaySound("click");
        action();
    });
}
