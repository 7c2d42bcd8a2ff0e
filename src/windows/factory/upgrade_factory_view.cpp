/*
 * Writes a factory step and its income per second into two labels; Init must bind them before
 * SetData is called.
 */
#include "windows/factory/upgrade_factory_view.h"

#include "engine/ui/label.h"
#include "framework/tools/ac_num_mgr.h"

void UpgradeFactoryView::Init(const Node& go) {
    txtSetp = go.Get<Label>("medal/Text");
    txtMul = go.Get<Label>("txtIncome");
}

void UpgradeFactoryView::SetData(int step, double income) {
    txtSetp->SetText(NumberText(step));
    txtMul->SetText(AcNumMgr::ACNum(income) + "/s");
}
