/*
 * Shows a manager card as a row and passes a tap on its button to the assignment window. The view
 * doesn't decide between assigning and removing: it sends the card's index, and the window
 * compares that with the line's card.
 */
#include "windows/managers/manager_card_view.h"

#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/boards/card_portrait.h"
#include "framework/settings/sound_mgr.h"
#include "windows/managers/manager_assign_window.h"

void ManagerCardView::OnCreate() {
    imgIconBG = Get<Image>("BG/iconChar");
    txtLv = Get<Label>("BG/iconChar/Text");
    txtName = Get<Label>("BG/name");
    txtRarity = Get<Label>("BG/level");
    skillList = ManagerCardSkillView::BindAll(At("BG/skills"));
    Util::AddListener(Get<Button>("BG/btnAssign"), this, &ManagerCardView::OnAssignClick);
}

void ManagerCardView::SetData(const ManagerCardInfo& info) {
    // Kept as a pointer, so the card has to outlive the row's use of it; Refresh reads it next.
    cardInfo = &info;
    Refresh();
    SetActive(true);
}

void ManagerCardView::Refresh() {
    const RefManagerCard& row = *cardInfo->refCard;
    ShowCardPortrait(*imgIconBG, *cardInfo);
    Util::SetText(txtLv, "LV {0}", cardInfo->Lv());
    Util::SetText(txtName, row.Name);
    Util::SetText(txtRarity, EnumName(row.Rarity));
    txtRarity->color = ManagerCardMgr::GetRarityColor(row.Rarity);
    ManagerCardSkillView::ShowAll(skillList, *cardInfo, false);
}

void ManagerCardView::OnAssignClick() {
    SoundMgr::PlaySound("click");
    if (cardInfo) ManagerAssignWindow::Instance().AssignMgrCard(cardInfo->refCard->Index);
}
