/*
 * Turns the shearing game's total progress into a fill bar, and hides the guide once that bar is
 * above zero.
 */
#include "farm/tasks/panels/farm_mini_game_sheep_ui_view.h"

#include "engine/ui/image.h"
#include "farm/tasks/mini_game_sheep_ctrl.h"

FarmMiniGameSheepUIView::FarmMiniGameSheepUIView(Node& panel)
    : FarmMiniGameUIView(panel), imgFill(panel.Get<Image>("Sheep/fillBg/fill")), guideTr(panel.At("Guide")) {}

void FarmMiniGameSheepUIView::RefreshCount() {
    FarmMiniGameUIView::RefreshCount();
    // Clamped to the range 0 to 1: a progress of 0.25 fills a quarter, and 1.2 fills the bar
    // exactly.
    imgFill->fill = Clamp01(game->Get<MiniGameSheepCtrl>().GetTotalProgress());
    guideTr->SetActive(imgFill->fill <= 0);
}
