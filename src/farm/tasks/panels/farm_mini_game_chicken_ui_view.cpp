/*
 * Adds a guide and a finger trail to the shared count panel. The guide follows the caught count,
 * while the trail follows input polled in m_Update.
 */
#include "farm/tasks/panels/farm_mini_game_chicken_ui_view.h"

#include "engine/core/input.h"
#include "farm/tasks/base_mini_game_ctrl.h"
#include "framework/tools/tool_mgr.h"

FarmMiniGameChickenUIView::FarmMiniGameChickenUIView(Node& panel)
    : FarmMiniGameUIView(panel), guideTr(panel.At("Guide")), trail(panel.At("ControlTrail")) {}

void FarmMiniGameChickenUIView::OnPreOpen(BaseMiniGameCtrl& running) {
    FarmMiniGameUIView::OnPreOpen(running);
    guideTr->SetActive(true);
    trail->SetActive(false);
}

void FarmMiniGameChickenUIView::RefreshCount() {
    FarmMiniGameUIView::RefreshCount();
    guideTr->SetActive(game->CurCount() <= 0);
}

void FarmMiniGameChickenUIView::m_Update() {
    // Moved before it is shown, so a new touch doesn't reveal the trail where the last one ended.
    if (Input::Held()) trail->SetLocalPosition(Vec3(ToolMgr::ScreenToUI(Input::Position()), 0));
    trail->SetActive(Input::Held());
}
