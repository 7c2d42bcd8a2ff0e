#pragma once

#include <string>

#include "economy/tables/ref_upgrade.h"
#include "framework/save/zt_values.h"

/// One line of research and its level.
class UpgradeInfo {
public:
    explicit UpgradeInfo(const RefUpgrade& row);
    void InitData();
    void ResetAll() { InitData(); }
    void RefreshStep();
    /// A Common line starts again from level 0, priced for its factory's present step.
    void Reborn();

    int Lv() const { return m_lv.Value(); }
    void SetLv(int value) { m_lv.SetValue(value); }
    bool IsMax() const { return Lv() >= refUpgrade->Max; }
    float GetLvProgress() const;
    /// Whether the line belongs to the current world, or to all.
    bool IsUnLock() const;

    /// Coins for a Common line, diamonds for an Epic one.
    double GetCost() const;
    bool CanUpgrade() const;
    /// How many levels an advertisement may grant.
    int CanFreeUpgradeCount() const;
    /// It does not check the balance.
    void Upgrade(bool isFree = false);

    /// For `lv` 0, at the present level.
    float GetProfit(int lv = 0) const;
    std::string GetProfitStr(int lv = 0) const;

    const RefUpgrade* refUpgrade;

private:
    std::string GetKey() const;
    double GetCoinCost() const;

    ZTInt m_lv;
    int m_factoryStep = 0;
};
