#include "framework/save/save_notice.h"

#include "framework/flow/game_state_mgr.h"
#include "framework/save/save_fail_window.h"
#include "framework/save/save_rescue_window.h"
#include "framework/ui/window_mgr.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

void SaveNotice::OnFrame() {
    const platform::PreferenceStore& store = platform::Prefs();
    // After the loading window, whose closing would take this window with it.
    if (!told && GameStateMgr::Instance().curState == GameState::Main) {
        told = true;
        if (!store.Rescued().movedTo.empty()) SaveRescueWindow::Show(store.Rescued());
    }
    // Every change of game state closes all windows, so the notice is opened again as often as it is missing.
    if (store.IsFailing() && !WindowMgr::IsOpen<SaveFailWindow>()) {
        WindowMgr::OpenWindow<SaveFailWindow>();
    } else if (!store.IsFailing() && WindowMgr::IsOpen<SaveFailWindow>()) {
        WindowMgr::CloseWindow<SaveFailWindow>();
    }
}
