/*
 * Keeps a guide on the panel from opening until the cow's controller reports milk progress, which
 * m_Update polls.
 */
#include "farm/tasks/panels/farm_mini_game_cow_ui_view.h"

#include "farm/tasks/mini_game_cow_ctrl.h"

FarmMiniGameCowUIView::FarmMiniGameCowUIView(Node& panel) : FarmMiniGameUIView(panel), imgGuide(panel.At("imgSlide")) {}

void FarmMiniGameCowUIView::OnPreOpen(BaseMiniGameCtrl& running) {
    FarmMiniGameUIView::OnPreOpen(running);
    cowCtrl = running.Get<MiniGameCowCtrl>();
    imgGuide->SetActive(true);
}

void FarmMiniGameCowUIView::m_Update() {
    // Only OnPreOpen shows it again, so the guide stays hidden even if the progress falls back to
    // zero.
    if (cowCtrl->milkProgress > 0) imgGuide->SetActive(false);
}
