#pragma once

#include "economy/tables/ref_world.h"
#include "framework/save/zt_values.h"

/// One world: whether it is open, what it costs and how far its factories have come.
class WorldInfo {
public:
    static constexpr int firstWorldID = 100;

    explicit WorldInfo(const RefWorld& row);
    void InitData();

    bool WorldUnlock() const { return m_worldUnlock.Value(); }
    void SetWorldUnlock(bool value) { m_worldUnlock.SetValue(value); }

    /// Worked out on the first call; CanUnlock compares with what that call found.
    double GetCost();
    bool CanUnlock() const;
    /// Buys the world without travelling there.
    void Unlock();
    bool IsPreWorldUnlock() const;

    double GetIncome() const;
    /// The share of its floors that are open, 0 to 1.
    float GetComplete() const;

    const RefWorld* refWorld;
    bool showWorldTip = false;

private:
    std::string GetKey() const;

    ZTBool m_worldUnlock;
    double m_cost = 0;
};
