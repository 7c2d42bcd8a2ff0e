/*
 * Fills one row from a level, which serves as the number shown, the key to the diamond reward and
 * the animal's ID.
 */
#include "events/windows/merge_game_info_view.h"

#include "engine/ui/label.h"
#include "events/shared/event_mgr.h"
#include "events/windows/animal_display.h"

void MergeGameInfoView::OnCreate() {
    txtLv = Get<Label>("bgLv/Text");
    txtDiamond = Get<Label>("txtDiamond");
}

void MergeGameInfoView::SetData(AnimalType type, int lv) {
    txtLv->SetText(NumberText(lv));
    txtDiamond->SetText(NumberText(EventMgr::GetDiamondReward(lv)));
    animal_display::Show(node(), type, lv);
}
