#pragma once

#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

/// The wallet of the main game. It never refuses a charge: callers compare with the balance first.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr const char* GOLD = "Gold";
    static constexpr const char* DIAMOND_KEY = "Diamond";

    void Init();
    void InitData();
    void ResetAll();
    void Clear();

    double Gold() const { return m_gold.Value(); }
    void SetGold(double value);
    double Diamond() const { return m_diamond.Value(); }
    void SetDiamond(double value);

    /// A signed change, which missions count as earned or spent.
    void AddCoin(double value);
    void AddDiamond(double value);

private:
    void RebornMsg();

    /// The coins are written as given and kept rounded; the diamonds are rounded in both.
    ZTDouble m_gold, m_diamond;
};
