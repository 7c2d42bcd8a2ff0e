/*
 * Fills a row from one upgrade track of a pen and passes the button's click to that track. The row
 * doesn't redraw itself after a purchase: FarmAnimalUpWindow hears the change and calls SetData
 * again.
 */
#include "farm/windows/farm_animal_up_view.h"

#include "engine/ui/label.h"
#include "farm/farm_tools.h"
#include "farm/model/farm_animal_info.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"

void FarmAnimalUpView::SetData(FarmAnimalUpgradeInfo& track) {
    upgradeInfo = &track;
    Util::SetSprite(*imgIcon, track.GetIcon());
    Util::SetText(txtName, track.GetName());
    Util::SetText(txtDesc, track.GetDesc(), track.GetProfit());
    Util::SetText(txtLv, "LV {0}", track.Lv.Value());
    txtCost->SetText(AcNumMgr::ACNum(track.GetCost()));
    ShowState(track.CanUpgrade(), track.IsMax());
    // The Lv track is hidden while the pen has no animals; the other kind of track is shown
    // regardless.
    go->SetActive(track.type != FarmAnimalUpgradeType::Lv || track.animalInfo.AnimalCount() > 0);
}

void FarmAnimalUpView::OnUpgradeClick() {
    // Needs SetData first, as the track isn't tested for null here.
    if (!upgradeInfo->CanUpgrade()) return farm::ShowNoDiamondsTip();
    upgradeInfo->Upgrade(false);
}
