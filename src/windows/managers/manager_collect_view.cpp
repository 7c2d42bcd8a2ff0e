/*
 * Shows one collection card and opens its details on a tap.
 */
#include "windows/managers/manager_collect_view.h"

#include "economy/cards/manager_card_mgr.h"
#include "engine/ui/button.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "windows/managers/manager_info_window.h"

void ManagerCollectView::OnCreate() {
    tile = ManagerCardTile(At("BG"));
    imgUnActive = At("BG/unactive");
    Util::AddListener(Get<Button>("BG"), this, &ManagerCollectView::OnBtnClick);
}

void ManagerCollectView::SetData(int cardID) {
    cardInfo = ManagerCardMgr::Instance().GetCardInfo(cardID);
    // An unknown card hides the cell and ends here, before cardInfo is dereferenced.
    if (!cardInfo) return ClearData();
    tile.SetData(*cardInfo);
    // A locked card is drawn in full too, with this node added.
    imgUnActive->SetActive(!cardInfo->IsUnlock());
    SetActive(true);
}

void ManagerCollectView::OnBtnClick() {
    SoundMgr::PlaySound("click");
    ManagerInfoWindow::OpenWindow(cardInfo, true);
}
