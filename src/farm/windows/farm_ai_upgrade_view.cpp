/*
 * Draws one farmer's row and sells his hiring and his upgrades through the same button. SetData
 * binds the row to a farmer and shows it; Refresh then rereads that farmer, so it can run again
 * after any change without binding anew.
 */
#include "farm/windows/farm_ai_upgrade_view.h"

#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/farm_tools.h"
#include "farm/model/farm_ai_info.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"

namespace {

// Gives "--" before hiring, the bare speed at the maximum, and otherwise the speed with the next
// step in colour: a speed of 1.2 and a step of 0.1 read 120%(+10%).
std::string DescribeSpeed(const FarmAIInfo& farmer) {
    if (!farmer.IsHired()) return "--";
    const std::string speed = NumberText(farmer.GetSpeed(), "0%");
    return farmer.IsMax() ? speed
                          : speed + RichText::Colored(Format("(+{0:0%})", FarmAIInfo::perAddSpeed), palette::leaf);
}

}  // namespace

void FarmAIUpgradeView::SetData(FarmAIInfo& info) {
    // The row keeps the address, not a copy, so the farmer must stay in place as long as the row
    // is used.
    aiInfo = &info;
    Util::SetSprite(*imgIcon, Format("farmer_{0:00}", info.index));
    go->SetActive(true);
}

void FarmAIUpgradeView::Refresh() {
    if (!aiInfo) return;
    const FarmAIInfo& farmer = *aiInfo;
    Util::SetText(txtName, "Farmer {0}", farmer.index);
    Util::SetText(txtDesc, "Speed:{0}", "\n" + DescribeSpeed(farmer));
    Util::SetText(txtLv, "LV {0}", farmer.IsHired() ? NumberText(farmer.Lv.Value()) : "-");
    Util::SetText(btnUpgrade->Get<Label>("txtUpgrade"), farmer.IsHired() ? "Upgrade" : "Hire");
    farm::SetPrice(*txtCost, farmer.GetCost());
    ShowState(farmer.CanUpgrade(), farmer.IsMax());
}

void FarmAIUpgradeView::OnUpgradeClick() {
    if (!aiInfo) return;
    SoundMgr::PlaySound("click");
    // The lock picture doesn't stop the click, so the price is checked here and a refusal shows
    // the tip.
    if (!aiInfo->CanUpgrade()) return farm::ShowNoDiamondsTip();
    aiInfo->Upgrade();
    Refresh();
}
