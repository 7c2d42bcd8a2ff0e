/*
 * Holds the saved state of one manager card and turns it into level rows, upgrade progress and
 * skill effects. InitData binds the saved values and then looks up the rows for the current and
 * next level through ManagerCardMgr. These two row pointers are cached, so each change of level
 * has to be followed by RefreshRefLv.
 */
#include "economy/cards/manager_card_info.h"

#include <algorithm>

#include "economy/cards/manager_card_mgr.h"
#include "economy/tables/ref_floor.h"
#include "economy/tables/row_list.h"
#include "framework/core/send.h"

namespace {

constexpr const char* unlockKey = "{0}_MgrCardIsUnlock";
constexpr const char* floorKey = "{0}_AssignFloorID";
constexpr const char* levelKey = "{0}_MgrCardLv";
constexpr const char* pieceKey = "{0}_MgrCardCurPiece";

}  // namespace

ManagerCardInfo::ManagerCardInfo(const RefManagerCard& row)
    : refCard(&row), skillList(GetRowList<RefManagerCardSkill>(row.Skills)) {
    InitData();
}

std::string ManagerCardInfo::GetKey(const char* pattern) const {
    // The card's index keeps its saves apart from those of other cards: index 7 gives
    // "7_MgrCardLv".
    return Format(pattern, refCard->Index);
}

void ManagerCardInfo::InitData() {
    m_isUnlock.SetKey(GetKey(unlockKey), false, SaveRule::Cloud());
    m_assignFloorID.SetKey(GetKey(floorKey), 0, SaveRule::Cloud());
    if (!RefFloor::cacheMap.contains(AssignFloorID())) m_assignFloorID.Hold(0);  // or it could never be placed again
    m_lv.SetKey(GetKey(levelKey), 0, SaveRule::Count(maxLv, true));
    m_piece.SetKey(GetKey(pieceKey), 0, SaveRule::Count(SaveRule::anyCount, true));
    RefreshRefLv();
}

void ManagerCardInfo::RefreshRefLv() {
    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    curRefLv = cards.GetRefLv(refCard->Rarity, Lv());
    nextRefLv = cards.GetRefLv(refCard->Rarity, std::clamp(Lv(), 0, maxLv - 1) + 1);
}

void ManagerCardInfo::Unlock() {
    if (IsUnlock()) return;
    SetIsUnlock(true);
    SetLv(1);
    RefreshRefLv();
}

bool ManagerCardInfo::CanUpgrade() const {
    return nextRefLv && Piece() >= nextRefLv->Exp;
}

float ManagerCardInfo::GetPieceProgress() const {
    // The result is not capped: 15 pieces against an Exp of 10 give 1.5.
    return nextRefLv ? static_cast<float>(Piece()) / static_cast<float>(nextRefLv->Exp) : 0;
}

void ManagerCardInfo::Upgrade() {
    if (!IsUnlock() || !CanUpgrade()) return;
    // Paid before the refresh, while nextRefLv still holds the price of this step. Surplus pieces
    // carry over: 12 pieces at a price of 10 leave 2.
    SetPiece(Piece() - nextRefLv->Exp);
    SetLv(Lv() + 1);
    RefreshRefLv();
    ManagerCardMgr::Instance().CountAllRevenue();
    Send::SendMsg(SendType::MgrCardUpgrade);
}

float ManagerCardInfo::GetSkillEffect(ManagerCardSkill skill, bool checkAssign) const {
    if (checkAssign && AssignFloorID() == 0) return 0;
    const auto raritySteps = static_cast<float>(static_cast<int>(refCard->Rarity) - 1);
    const auto levelSteps = static_cast<float>(std::clamp(Lv(), 1, maxLv) - 1);
    float effect = 0;
    for (const RefManagerCardSkill* row : skillList) {
        // Rarity and level add steps above the first. With Value 0.1, RarityMul 0.05, LvMul 0.01,
        // a rarity value of 3 and level 5, the row adds 0.1 + 0.1 + 0.04 = 0.24.
        if (row->Skill == skill) effect += row->Value + row->RarityMul * raritySteps + row->LvMul * levelSteps;
    }
    return effect;
}
