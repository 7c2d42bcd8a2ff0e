/*
 * Puts the title and text of the tip's news row into two labels that InitCtrl binds beforehand.
 */
#include "windows/tips/tip_news_window.h"

#include "framework/tools/util.h"

void TipNewsWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtNewsTitle = Get<Label>("Root/BG/txtTitle");
    txtNewsDesc = Get<Label>("Root/BG/txtDesc");
}

void TipNewsWindow::Refresh() {
    Util::SetText(txtNewsTitle, tipInfo->refTipNews->Title);
    Util::SetText(txtNewsDesc, tipInfo->refTipNews->Desc);
}
