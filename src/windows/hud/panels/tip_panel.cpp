/*
 * Gives each incoming tip a bubble, reusing an idle one before cloning the template, and keeps the
 * column's cell count equal to the bubbles shown.
 */
#include "windows/hud/panels/tip_panel.h"

#include <algorithm>

#include "engine/scene/scene.h"

void TipPanel::InitCtrl() {
    tipPrefab = At("tip");
    tipPrefab->SetActive(false);
}

void TipPanel::InitMsg() {
    Listen<SendType::ShowTip>(&TipPanel::ShowTip);
    Listen<SendType::RebornMsg>(&TipPanel::RebornMsg);
}

void TipPanel::RefreshHeight() {
    SetCellCount(std::ranges::count(viewList, true, &TipBtnView::isShow));
}

void TipPanel::ShowTip(TipInfo* tip) {
    GetTipView().Show(*tip);
    RefreshHeight();
}

void TipPanel::RebornMsg() {
    for (TipBtnView& view : viewList) view.Recyle();
}

TipBtnView& TipPanel::GetTipView() {
    // Searches from the back: with bubbles 0 and 2 idle, 2 is taken.
    const auto idle = std::ranges::find(viewList.rbegin(), viewList.rend(), false, &TipBtnView::isShow);
    if (idle != viewList.rend()) return *idle;
    return viewList.emplace_back(*this, Scene::Clone(*tipPrefab, *tipPrefab->Parent()));
}
