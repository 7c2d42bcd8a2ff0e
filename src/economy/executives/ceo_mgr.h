#pragma once

#include <memory>
#include <vector>

#include "economy/executives/ceo_info.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

/// The chief executives, their hiring, and the sums of their skills.
class CEOMgr : public Singleton<CEOMgr> {
public:
    void Init();
    void ResetAll();
    void Clear();

    CEOInfo* GetInfo(int index) const;
    bool HasCEOLock() const;
    bool CanUnlockOrUpgrade() const;

    void RefreshAddition();
    float GetTypeAddition(CEOSkillType type) const;

    /// How many random hires have been made.
    int HireCount() const { return m_hireCount.Value(); }
    void SetHireCount(int value) { m_hireCount.SetValue(value); }
    /// In diamonds; building 0 gives the price of a random hire.
    double GetHireCost(int buidingID = 0) const;
    bool CanHire(int buidingID = 0) const;
    /// The farm's hire. It does not check the balance.
    void HireCEO(CEOInfo* ceoInfo);
    /// With `fix`, the hire is neither paid for nor counted.
    void RandomHire(bool fix = false);
    /// Makes up for hires that were counted but never arrived.
    void CheckCEOCount();

    std::vector<std::unique_ptr<CEOInfo>> infoList;

private:
    void ReadHireCount();

    OrderedMap<CEOSkillType, float> additionDic;
    ZTInt m_hireCount;
};
