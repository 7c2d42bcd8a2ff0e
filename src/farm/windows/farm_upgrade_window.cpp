/*
 * Serves two sales in one window: a building with its executive's levels, and an animal pen. The
 * static openers choose the kind and store its data, and upgradeType then steers both Refresh and
 * OnHireClick to the matching half. A purchase redraws the window, except that building a pen
 * closes it. OnClose drops the pointers to the data and plays the pen's effect if levels were
 * bought.
 */
#include "farm/windows/farm_upgrade_window.h"

#include <utility>

#include "economy/executives/ceo_mgr.h"
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/farm_tools.h"
#include "farm/model/farm_animal_info.h"
#include "farm/scene/farm_animal_view.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"

namespace {

std::string DescribeSkills(const CEOInfo& ceo) {
    std::string lines;
    for (const RefCEOSkill* skill : ceo.skillList) {
        // The break goes before each line but the first, so two skills give one break and none
        // trails at the end.
        if (!lines.empty()) lines += '\n';
        lines += RefLanguage::GetValueParam(skill->Desc, ceo.GetSkillValueText(skill));
    }
    return lines;
}

}  // namespace

void FarmUpgradeWindow::OpenBuildingWindow(CEOInfo& info, std::function<void()> action) {
    FarmUpgradeWindow& window = Instance();
    window.upgradeType = FarmUpgradeType::Building;
    window.ceoInfo = &info;
    // Replaced at each opening for a building; OnClose leaves it alone, and the pen's purchases
    // never call it.
    window.upgradeAction = std::move(action);
    WindowMgr::OpenWindow<FarmUpgradeWindow>();
}

void FarmUpgradeWindow::OpenAnimasWindow(FarmAnimalView& view, FarmAnimalInfo& info) {
    FarmUpgradeWindow& window = Instance();
    window.upgradeType = FarmUpgradeType::Animals;
    // The view is kept only for the effect in OnClose; the texts and the purchase use the pen's
    // info.
    window.animalView = &view;
    window.animalInfo = &info;
    WindowMgr::OpenWindow<FarmUpgradeWindow>();
}

void FarmUpgradeWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    btnClose = bg.Get<Button>("btnClose");
    btnHire = bg.Get<Button>("btnHire");
    txtTitle = bg.Get<Label>("title");
    txtDesc = bg.Get<Label>("txtDesc");
    txtSkillDesc = bg.Get<Label>("txtSkillDesc");
    txtCost = bg.Get<Label>("btnHire/txtCount");
    txtLv = bg.Get<Label>("txtLv");
    imgIcon = bg.Get<Image>("icon");
}

void FarmUpgradeWindow::OnPreOpen() {
    // Counts this opening's purchases only, so an earlier visit can't trigger the effect.
    lvCount = 0;
    Refresh();
}

void FarmUpgradeWindow::InitMsg() {
    Listen(*btnClose, &FarmUpgradeWindow::ClickAndClose);
    Listen(*btnHire, &FarmUpgradeWindow::OnHireClick);
}

void FarmUpgradeWindow::OnClose() {
    BaseWindow::OnClose();
    ceoInfo = nullptr;
    animalInfo = nullptr;
    // The count is taken and reset in one step. Three levels bought still give one effect, and the
    // view must be read before it is cleared below.
    if (std::exchange(lvCount, 0) > 0 && animalView) animalView->CollectEffect();
    animalView = nullptr;
}

void FarmUpgradeWindow::Refresh() {
    upgradeType == FarmUpgradeType::Building ? RefreshBuilding() : RefreshAnimal();
}

void FarmUpgradeWindow::RefreshBuilding() {
    if (!ceoInfo) return;
    const CEOInfo& ceo = *ceoInfo;
    Util::SetText(txtLv, "LV {0}", ceo.Lv());
    Util::SetText(txtTitle, ceo.GetName());
    Util::SetSprite(*imgIcon, ceo.GetCEOIcon());
    Util::SetText(txtDesc, ceo.refCEO->Desc);
    farm::SetPlainText(*txtSkillDesc, DescribeSkills(ceo));
    // Level 0 means not hired yet. The price then comes from the manager, by building, and from
    // level 1 on from the executive himself.
    ShowCost(ceo.IsMax(), ceo.Lv() > 0 ? ceo.GetCost() : CEOMgr::Instance().GetHireCost(ceo.refCEO->BuildingID));
    btnHire->SetActive(!ceo.IsMax());
}

void FarmUpgradeWindow::RefreshAnimal() {
    if (!animalInfo) return;
    const FarmAnimalInfo& pen = *animalInfo;
    const std::string animal = EnumName(pen.refAnimal->AnimalType);
    Util::SetText(txtLv, "LV {0}", pen.Lv());
    Util::SetText(txtTitle, animal);
    Util::SetSprite(*imgIcon, pen.refAnimal->IconStr);
    Util::SetText(txtDesc, pen.refAnimal->Desc);
    if (pen.CanUnlock()) {
        // A pen not yet built shows the income it would start with, a built one what it earns now.
        const double cash = pen.IsBuilt() ? pen.GetIncome() : pen.GetUnlockIncome();
        Util::SetText(txtSkillDesc, "Get {0} cash every {1} minutes", AcNumMgr::ACNum(cash),
                      FarmAnimalInfo::collectMinute);
    } else {
        Util::SetText(txtSkillDesc, "Owning a {0} production line can be unlocked", RefLanguage::GetValue(animal));
    }
    ShowCost(pen.IsMax(), pen.GetCost());
    // The button needs both conditions: a locked pen can't be bought, and one at its maximum has
    // nothing left to buy.
    btnHire->SetActive(pen.CanUnlock() && !pen.IsMax());
}

// The price is ignored at the maximum, so callers may pass whatever GetCost gives there.
void FarmUpgradeWindow::ShowCost(bool isMax, double cost) {
    if (isMax) return Util::SetText(txtCost, "Max");
    farm::SetPlainText(*txtCost, AcNumMgr::ACNum(cost));
}

void FarmUpgradeWindow::OnHireClick() {
    upgradeType == FarmUpgradeType::Building ? BuyBuilding() : BuyAnimal();
}

void FarmUpgradeWindow::BuyBuilding() {
    if (!ceoInfo || ceoInfo->IsMax()) return;
    CEOMgr& executives = CEOMgr::Instance();
    // Read before the purchase, because hiring raises the level and the same answer must choose
    // both the check and the purchase.
    const bool hired = ceoInfo->Lv() > 0;
    if (!(hired ? ceoInfo->CanUpgrade() : executives.CanHire(ceoInfo->refCEO->BuildingID)))
        return farm::ShowNoDiamondsTip();

    SoundMgr::PlaySound("cost");
    hired ? ceoInfo->Upgrade(false) : executives.HireCEO(ceoInfo);
    Refresh();
    // Runs after the redraw, and only when the purchase went through; a refusal has already
    // returned above.
    if (upgradeAction) upgradeAction();
}

void FarmUpgradeWindow::BuyAnimal() {
    if (!animalInfo || animalInfo->IsMax()) return;
    if (!animalInfo->CanUpgrade()) return farm::ShowNoDiamondsTip();

    SoundMgr::PlaySound("cost");
    animalInfo->Upgrade(false);
    // The level is read after the purchase. Going from 0 to 1 builds the pen, so the window closes
    // and nothing is counted; going from 1 to 2 adds one to lvCount and keeps the window open.
    if (animalInfo->Lv() > 1) {
        ++lvCount;
    } else {
        CloseWindow();
    }
    // After a close that has already run OnClose, animalInfo is null and this draws nothing.
    Refresh();
}
