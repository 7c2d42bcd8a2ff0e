#pragma once

#include <string>
#include <vector>

#include "economy/tables/ref_manager_card.h"
#include "economy/tables/ref_manager_card_lv.h"
#include "economy/tables/ref_manager_card_skill.h"

/// One collectible manager: whether it is owned, its level and pieces, and the floor it works on.
class ManagerCardInfo {
public:
    static constexpr int maxLv = 30;

    explicit ManagerCardInfo(const RefManagerCard& row);
    void InitData();
    void RefreshRefLv();

    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool value);
    /// 0 while it is on no floor.
    int AssignFloorID() const { return m_assignFloorID; }
    void SetAssignFloorID(int value);
    int Lv() const { return m_lv; }
    void SetLv(int value);
    int Piece() const { return m_piece; }
    void SetPiece(int value);

    void Unlock();
    void AddPiece() { SetPiece(m_piece + 1); }
    bool CanAssign() const { return m_isUnlock && m_assignFloorID == 0; }
    /// Only the card's own side of it; FloorInfo::AssignMgrCard does the whole job.
    void Assign(int floorID) { SetAssignFloorID(floorID); }

    bool IsMax() const { return nextRefLv == nullptr; }
    bool CanUpgrade() const;
    float GetPieceProgress() const;
    void Upgrade();

    /// With `checkAssign`, a card on no floor has no effect.
    float GetSkillEffect(ManagerCardSkill skill, bool checkAssign) const;

    const RefManagerCard* refCard;
    std::vector<const RefManagerCardSkill*> skillList;
    const RefManagerCardLv* curRefLv = nullptr;
    const RefManagerCardLv* nextRefLv = nullptr;

private:
    std::string GetKey(const char* pattern) const;

    bool m_isUnlock = false;
    int m_assignFloorID = 0;
    int m_lv = 0;
    int m_piece = 0;
};
