/*
 * Keeps the column of hired executives up to date. Opening the panel and the CEOUpgrade message
 * both run RefreshList, which picks the executives above level 0, hands them to ShowExecutives and
 * resizes the column when their number has changed.
 */
#include "windows/executives/ceo_panel.h"

#include "economy/executives/ceo_mgr.h"
#include "engine/ui/button.h"
#include "framework/config/json_mgr.h"
#include "windows/executives/ceo_list.h"
#include "windows/executives/ceo_window.h"

void CEOPanel::InitCtrl() {
    btnCEO = Get<Button>("Ceo00/BtnCeo");
    ceoBtnPrefab = At("Ceo00 (1)");
    ceoBtnPrefab->SetActive(false);
    SetActive(!JsonMgr::Instance().jsonInfo.farm_build_enable);
}

void CEOPanel::InitMsg() {
    Wire(*btnCEO, [] { WindowMgr::OpenWindow<CEOWindow>(); });
    Listen<SendType::CEOUpgrade>(&CEOPanel::RefreshList);
}

void CEOPanel::RefreshList() {
    // The icons of farm buildings are not wanted here.
    if (!node().ActiveSelf()) return;

    std::vector<CEOInfo*> hired;
    for (const auto& executive : CEOMgr::Instance().infoList) {
        if (executive->Lv() > 0) hired.push_back(executive.get());
    }
    ShowExecutives(hired, viewList, *ceoBtnPrefab);

    if (std::ssize(hired) == ceoCount) return;
    ceoCount = static_cast<int>(hired.size());
    // One cell more than the executives, for the hiring button: three hired take four cells.
    SetCellCount(ceoCount + 1);
}
