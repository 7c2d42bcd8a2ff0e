#pragma once

#include "economy/cards/manager_card_mgr.h"
#include "engine/ui/image.h"
#include "framework/tools/util.h"

/// Shows a manager on a board: the frame of its rarity, and its portrait on the child "iconChar".
inline void ShowCardPortrait(Image& frame, const ManagerCardInfo& card) {
    Util::SetSprite(frame, ManagerCardMgr::GetRarityBG(card.refCard->Rarity), "UI/charIconBg");
    Util::SetSprite(frame.Get<Image>("iconChar"), card.refCard->IconStr, "UI/charIcon");
}
