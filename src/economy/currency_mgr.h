#pragma once

#include "framework/core/singleton.h"

/// The wallet of the main game. It never refuses a charge: callers compare with the balance first.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr const char* GOLD = "Gold";
    static constexpr const char* DIAMOND_KEY = "Diamond";

    void Init();
    void InitData();
    void ResetAll();
    void Clear();

    double Gold() const { return m_gold; }
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    void SetDiamond(double value);

    /// A signed change, which missions count as earned or spent.
    void AddCoin(double value);
    void AddDiamond(double value);

private:
    void RebornMsg();

    double m_gold = 0;
    double m_diamond = 0;
};
