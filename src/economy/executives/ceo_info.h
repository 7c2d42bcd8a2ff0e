#pragma once

#include <string>
#include <vector>

#include "economy/tables/ref_ceo.h"
#include "economy/tables/ref_ceo_skill.h"
#include "framework/save/zt_values.h"

/// One chief executive, shown as a farm building while those are switched on.
class CEOInfo {
public:
    static constexpr int maxLv = 5;

    explicit CEOInfo(const RefCEO& row);
    void ResetAll();

    /// 0 until hired.
    int Lv() const { return m_lv.Value(); }
    void SetLv(int value) { m_lv.SetValue(value); }
    bool IsMax() const { return Lv() >= maxLv; }
    /// Not hired, and the farm's road has not reached the building yet.
    bool IsLock() const;

    /// Diamonds for the next level.
    double GetCost() const;
    /// Tests the balance only, not the top level.
    bool CanUpgrade() const;
    void Upgrade(bool free = false);

    float GetSkillAddition(const RefCEOSkill* refSkill) const;
    /// The addition as it is shown, "+15" or "-6.25": minutes for AwayTime, otherwise a percentage.
    std::string GetSkillValueText(const RefCEOSkill* refSkill) const;
    std::string GetName() const;
    std::string GetCEOIcon() const;

    const RefCEO* refCEO;
    std::vector<const RefCEOSkill*> skillList;

private:
    std::string GetKey() const;
    /// 0 for a building that needs no road.
    int GetRequiredRoadLv() const;

    ZTInt m_lv;
};
