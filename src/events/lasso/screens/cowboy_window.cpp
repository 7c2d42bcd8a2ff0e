/*
 * Sets up the close button, the lasso panel and the shared event display, then hands its own
 * opening and message calls on to both panels. InitCtrl has to run first, since it fills the list
 * that the other calls walk through.
 */
#include "events/lasso/screens/cowboy_window.h"

#include "engine/ui/button.h"
#include "events/lasso/corral/cowboy_ctrl.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/lasso/screens/cowboy_panel.h"
#include "events/windows/event_hud_panel.h"
#include "framework/settings/sound_mgr.h"

namespace Cowboy {

void CowboyWindow::InitCtrl() {
    btnClose = Get<Button>("Root/up/btnClose");
    auto& cowboyPanel = At("Root/CowPanel").GetOrAdd<CowboyPanel>();
    cowboyPanel.InitCtrl();
    auto& hud = node().GetOrAdd<EventHudPanel>();
    hud.Bind(CowboyMgr::Instance(), Get<Button>("Root/up/BtnInfo"), cowboyPanel.node());
    panels = {cowboyPanel, hud};
}

void CowboyWindow::OnPreOpen() {
    for (const auto& panel : panels) panel->OnPreOpen();
}

void CowboyWindow::InitMsg() {
    Listen(*btnClose, &CowboyWindow::OnCloseClick);
    for (const auto& panel : panels) panel->InitMsg();
}

void CowboyWindow::ClearMsg() {
    for (const auto& panel : panels) panel->ClearMsg();
}

void CowboyWindow::OnCloseClick() {
    // While inUseNoose is set the tap does nothing, not even a sound.
    if (CowboyCtrl::Instance().inUseNoose) return;
    SoundMgr::PlaySound("click");
    CowboyMgr::Instance().StartMergeGame(false);
}

}  // namespace Cowboy
