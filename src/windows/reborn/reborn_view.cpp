/*
 * Writes one row of the reborn table into labels. A null row shows as number 0 with a multiplier
 * of 1 and leaves the reward text unchanged.
 */
#include "windows/reborn/reborn_view.h"

#include "economy/tables/ref_reborn.h"
#include "engine/ui/label.h"
#include "framework/tools/ac_num_mgr.h"

void RebornView::Init(const Node& go) {
    txtRebornLv = go.Get<Label>("medal/Text");
    txtReward = go.TryGet<Label>("txtReward");
    txtMul = go.Get<Label>("txtIncome");
}

void RebornView::SetData(const RefReborn* row) {
    txtRebornLv->SetText(NumberText(row ? row->Index : 0));
    if (txtReward && row) txtReward->SetText("+" + AcNumMgr::ACNum(row->Reward));
    txtMul->SetText(Format("{0}x", row ? row->Profit : 1.f));
}
