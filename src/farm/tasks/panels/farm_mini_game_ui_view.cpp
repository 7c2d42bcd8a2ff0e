/*
 * Holds the running game for the derived panels and writes its count over its target, such as 2/5.
 */
#include "farm/tasks/panels/farm_mini_game_ui_view.h"

#include "engine/ui/label.h"
#include "farm/tasks/base_mini_game_ctrl.h"

// The label is optional: on a panel without it RefreshCount writes nothing.
FarmMiniGameUIView::FarmMiniGameUIView(Node& panel) : tr(panel), txtCount(panel.TryGet<Label>("Text")) {}

void FarmMiniGameUIView::OnPreOpen(BaseMiniGameCtrl& running) {
    game = running;
}

void FarmMiniGameUIView::RefreshCount() {
    if (txtCount) txtCount->SetText(Format("{0}/{1}", game->CurCount(), game->targetCount));
}
