/*
 * Ties one cloned portrait to an executive: SetData stores it and shows its icon, and a click
 * opens the upgrade window for the one stored last.
 */
#include "windows/executives/ceo_panel_btn_view.h"

#include "economy/executives/ceo_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/tools/util.h"
#include "windows/executives/ceo_upgrade_window.h"

CEOPanelBtnView::CEOPanelBtnView(Node& view)
    : go(view), btnClick(view.Get<Button>("BtnCeo")), imgIcon(view.Get<Image>("BtnCeo/Image")) {
    // Attached once per view, so refilling it through SetData adds no second listener.
    Util::AddListener(*btnClick, this, &CEOPanelBtnView::OnClick);
}

void CEOPanelBtnView::SetData(CEOInfo& executive) {
    info = &executive;
    Util::SetSprite(*imgIcon, info->GetCEOIcon());
    go->SetActive(true);
}

void CEOPanelBtnView::Clear() {
    go->SetActive(false);
}

void CEOPanelBtnView::OnClick() {
    CEOUpgradeWindow::OpenWindow(*info);
}
