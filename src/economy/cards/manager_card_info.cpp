#include "economy/cards/manager_card_info.h"

#include <algorithm>

#include "economy/cards/manager_card_mgr.h"
#include "economy/stored_values.h"
#include "economy/tables/ref_floor.h"
#include "economy/tables/row_list.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"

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
    return Format(pattern, refCard->Index);
}

void ManagerCardInfo::InitData() {
    m_isUnlock = LocalSave::GetBool(GetKey(unlockKey), false, true);
    m_assignFloorID = LocalSave::GetInt(GetKey(floorKey), 0, true);
    if (!RefFloor::cacheMap.contains(m_assignFloorID)) m_assignFloorID = 0;  // or it could never be placed again
    m_lv = StoredValues::GetCount(GetKey(levelKey), maxLv, true);
    m_piece = StoredValues::GetCount(GetKey(pieceKey), StoredValues::anyCount, true);
    RefreshRefLv();
}

void ManagerCardInfo::RefreshRefLv() {
    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    curRefLv = cards.GetRefLv(refCard->Rarity, m_lv);
    nextRefLv = cards.GetRefLv(refCard->Rarity, std::clamp(m_lv, 0, maxLv - 1) + 1);
}

void ManagerCardInfo::SetIsUnlock(bool value) {
    m_isUnlock = value;
    LocalSave::SetBool(GetKey(unlockKey), value);
}

void ManagerCardInfo::SetAssignFloorID(int value) {
    m_assignFloorID = value;
    LocalSave::SetInt(GetKey(floorKey), value);
}

void ManagerCardInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(GetKey(levelKey), value);
}

void ManagerCardInfo::SetPiece(int value) {
    m_piece = value;
    LocalSave::SetInt(GetKey(pieceKey), value);
}

void ManagerCardInfo::Unlock() {
    if (m_isUnlock) return;
    SetIsUnlock(true);
    SetLv(1);
    RefreshRefLv();
}

bool ManagerCardInfo::CanUpgrade() const {
    return nextRefLv && m_piece >= nextRefLv->Exp;
}

float ManagerCardInfo::GetPieceProgress() const {
    return nextRefLv ? static_cast<float>(m_piece) / static_cast<float>(nextRefLv->Exp) : 0;
}

void ManagerCardInfo::Upgrade() {
    if (!m_isUnlock || !CanUpgrade()) return;
    SetPiece(m_piece - nextRefLv->Exp);
    SetLv(m_lv + 1);
    RefreshRefLv();
    ManagerCardMgr::Instance().CountAllRevenue();
    Send::SendMsg<SendType::MgrCardUpgrade>();
}

float ManagerCardInfo::GetSkillEffect(ManagerCardSkill skill, bool checkAssign) const {
    if (checkAssign && m_assignFloorID == 0) return 0;
    const auto raritySteps = static_cast<float>(static_cast<int>(refCard->Rarity) - 1);
    const auto levelSteps = static_cast<float>(std::clamp(m_lv, 1, maxLv) - 1);
    float effect = 0;
    for (const RefManagerCardSkill* row : skillList) {
        if (row->Skill == skill) effect += row->Value + row->RarityMul * raritySteps + row->LvMul * levelSteps;
    }
    return effect;
}
