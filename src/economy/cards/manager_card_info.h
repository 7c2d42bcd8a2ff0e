#pragma once

#include <string>
#include <vector>

#include "economy/tables/ref_manager_card.h"
#include "economy/tables/ref_manager_card_lv.h"
#include "economy/tables/ref_manager_card_skill.h"
#include "framework/save/zt_values.h"

/// One collectible manager: whether it is owned, its level and pieces, and the floor it works on.
class ManagerCardInfo {
public:
    static constexpr int maxLv = 30;

    explicit ManagerCardInfo(const RefManagerCard& row);
    void InitData();
    void RefreshRefLv();

    bool IsUnlock() const { return m_isUnlock.Value(); }
    void SetIsUnlock(bool value) { m_isUnlock.SetValue(value); }
    /// 0 while it is on no floor.
    int AssignFloorID() const { return m_assignFloorID.Value(); }
    void SetAssignFloorID(int value) { m_assignFloorID.SetValue(value); }
    int Lv() const { return m_lv.Value(); }
    void SetLv(int value) { m_lv.SetValue(value); }
    int Piece() const { return m_piece.Value(); }
    void SetPiece(int value) { m_piece.SetValue(value); }

    void Unlock();
    void AddPiece() { SetPiece(Piece() + 1); }
    bool CanAssign() const { return IsUnlock() && AssignFloorID() == 0; }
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

    ZTBool m_isUnlock;
    ZTInt m_assignFloorID, m_lv, m_piece;
};
