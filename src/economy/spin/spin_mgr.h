#pragma once

#include <memory>
#include <vector>

#include "economy/spin/spin_info.h"
#include "engine/core/ordered_map.h"
#include "framework/core/scene_singleton.h"
#include "framework/save/zt_values.h"

/// Draws the results of the prize wheel and of the surge wheel that multiplies a coin prize.
class SpinMgr : public SceneSingleton<SpinMgr> {
public:
    static constexpr int canGetMgrCardSpinCount = 5;

    void Init();

    /// Spins: returns the Index of the winning row.
    int GetSpinIndex();
    SpinInfo* GetSpinInfo(int index) const;
    float GetSurgeSpinMul() const;

    int SpinCount() const { return m_spinCount.Value(); }
    void SetSpinCount(int value) { m_spinCount.SetValue(value); }
    /// Whether a manager card draw is due; a yes starts the count again.
    bool CheckSpinCount();

    std::vector<std::unique_ptr<SpinInfo>> infoList;
    /// Multiplier -> weight, in the order of the wheel.
    const OrderedMap<float, int> surgeProbDic{{4.f, 10}, {3.f, 20}, {2.5f, 30}, {2.f, 35}, {1.5f, 40}, {1.f, 50}};

private:
    ZTInt m_spinCount;
};
