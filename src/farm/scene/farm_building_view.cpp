/*
 * Keeps a building's model and button in step with its chief executive: the model shows from level
 * 1, the button until the top level unless locked. A click opens the upgrade window, which is
 * given SuccessUpgrade as its callback. After a hire, that plays the drop before Refresh takes
 * over again.
 */
#include "farm/scene/farm_building_view.h"

#include "economy/executives/ceo_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/farm_tools.h"
#include "farm/windows/farm_upgrade_window.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"

FarmBuildingView::FarmBuildingView(Node& model, Handle<Node> panel) : go(model), ui(std::move(panel)) {
    if (!ui) {
        Log::Error("farm ui is not found");
        return;
    }
    auto& btnUpgrade = ui->Get<Button>("Canvas/btnUpgrade");
    txtCost = btnUpgrade.Get<Label>("Text");
    imgBuild = btnUpgrade.At("iconBg/iconBuild");
    imgUpgrade = btnUpgrade.At("iconBg/iconUpgrade");
    Util::AddListener(btnUpgrade, this, &FarmBuildingView::OnUpgradeClick);
}

void FarmBuildingView::SetData(CEOInfo* info) {
    ceoInfo = info;
    Refresh();
}

void FarmBuildingView::Refresh() {
    if (inUnlock || !ceoInfo || !ui) return;
    const bool hired = ceoInfo->Lv() > 0;
    go->SetActive(hired);
    ui->SetActive(!ceoInfo->IsMax() && !ceoInfo->IsLock());
    farm::SetPrice(*txtCost, hired ? ceoInfo->GetCost() : CEOMgr::Instance().GetHireCost(ceoInfo->refCEO->BuildingID));
    imgBuild->SetActive(!hired);
    imgUpgrade->SetActive(hired);
}

void FarmBuildingView::OnUpgradeClick() {
    SoundMgr::PlaySound("click");
    if (!ceoInfo) return Log::Error("farm ceo is not found");
    // Set before the window opens: the hire raises the level, and a Refresh ahead of the callback
    // would show the model and make SuccessUpgrade take the hire for an upgrade.
    if (ceoInfo->Lv() <= 0) inUnlock = true;
    FarmUpgradeWindow::OpenBuildingWindow(*ceoInfo,
                                          [view = Handle<FarmBuildingView>(this)] { view->SuccessUpgrade(); });
}

void FarmBuildingView::SuccessUpgrade() {
    if (go->ActiveSelf()) return Refresh();
    WindowMgr::CloseWindow<FarmUpgradeWindow>();
    ui->SetActive(false);
    go->SetActive(true);
    farm::DropBuilding(*go, go->Position(), [this] {
        // Cleared first, since Refresh returns at once while it is set.
        inUnlock = false;
        Refresh();
    });
}
