/*
 * Builds a row by copying a template and looking up its parts, so a derived row only fills them
 * in. The button is wired once, in the constructor.
 */
#include "farm/windows/farm_upgrade_row.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"

FarmUpgradeRow::FarmUpgradeRow(const Node& rowTemplate) : go(Scene::Clone(rowTemplate, *rowTemplate.Parent())) {
    const Node& bg = go->At("BG");
    imgIcon = bg.Get<Image>("icon");
    imgMax = bg.At("over");
    txtName = bg.Get<Label>("txtName");
    txtDesc = bg.Get<Label>("txtDesc");
    txtLv = bg.Get<Label>("txtLv");
    btnUpgrade = bg.Get<Button>("Btns/btnUpgrade");
    txtCost = btnUpgrade->Get<Label>("txtCount");
    imgLock = btnUpgrade->At("unactive");
    // The listener holds this row's address, so the row must not move. The virtual call is
    // resolved at the click, when the derived part exists.
    Util::AddListener(*btnUpgrade, this, &FarmUpgradeRow::OnUpgradeClick);
}

void FarmUpgradeRow::ShowState(bool affordable, bool isMax) {
    // The lock only marks the price as out of reach; the button stays active below the maximum.
    imgLock->SetActive(!affordable);
    imgMax->SetActive(isMax);
    btnUpgrade->SetActive(!isMax);
}
