/*
 * Fills the face of a card from its data. The constructor looks up the nodes, so a default-made
 * tile has to be replaced by a constructed one before SetData, which then draws the portrait,
 * level, skills and pieces.
 */
#include "windows/managers/manager_card_tile.h"

#include "engine/ui/label.h"
#include "factory_scene/boards/card_portrait.h"
#include "framework/settings/ref_language.h"

ManagerCardTile::ManagerCardTile(const Node& face) {
    imgIconBG = face.Get<Image>("iconChar");
    txtLv = face.Get<Label>("iconChar/Text");
    fillBG = face.At("fillBg");
    imgFill = fillBG->Get<Image>("fill");
    imgFull = fillBG->At("fillFull");
    txtCount = fillBG->Get<Label>("txtCount");
    skillIcons = face.At("IconSkills").FindAllBelow<Image>();
    // No icon shows until SetData finds a skill for it.
    for (const Handle<Image>& icon : skillIcons) icon->SetActive(false);
}

void ManagerCardTile::SetData(const ManagerCardInfo& card) const {
    ShowCardPortrait(*imgIconBG, card);
    Util::SetText(txtLv, "LV {0}", card.Lv());
    for (std::size_t i = 0; i < skillIcons.size(); ++i) {
        const bool used = i < card.skillList.size();
        skillIcons[i]->SetActive(used);
        if (used) Util::SetSprite(*skillIcons[i], card.skillList[i]->IconStr, "UI/skillIcon");
    }
    RefreshPiece(card);
}

void ManagerCardTile::RefreshPiece(const ManagerCardInfo& card) const {
    imgFill->fill = card.GetPieceProgress();
    // Progress and the full mark come from the card itself, so they need no level check here.
    imgFull->SetActive(card.CanUpgrade());
    // IsMax is asked first, since the other branch dereferences nextRefLv; 3 pieces of 10 read
    // "3/10".
    txtCount->SetText(card.IsMax() ? RefLanguage::GetValueParam("Max")
                                   : Format("{0}/{1}", card.Piece(), card.nextRefLv->Exp));
}
