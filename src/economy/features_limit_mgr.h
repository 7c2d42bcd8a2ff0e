#pragma once

#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

class FactoryInfo;

/// The main screen's features, in the order in which a new player meets them. The numbers are saved.
enum class FeaturesType {
    None,
    Collect,
    FloorUpgrade,
    Farm,
    FlyReward,
    Mission,
    Spin,
    Shop,
    Upgrade,
    Achievenment,
    Tip,
    Map
};

/// Opens the features one after another as the first factory grows; opening one opens all before it.
class FeaturesLimitMgr : public Singleton<FeaturesLimitMgr> {
public:
    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    bool IsFeaturesOpen(FeaturesType type) const;
    int FeaturesOpenID() const { return m_featuresOpenID.Value(); }
    void SetFeaturesOpenID(int value) { m_featuresOpenID.SetValue(value); }
    void OpenFeatures(FeaturesType type) { SetFeaturesOpenID(static_cast<int>(type)); }

    void CheckFeature(FeaturesType type, bool sendMsg);
    void CheckFloorUnlock();
    void CheckFloorUpgrade();
    void CheckAll();

private:
    void FactoryCoinChange();
    void GoldChange();
    int GetFloorLv(int floorID) const;

    ZTInt m_featuresOpenID;
    FactoryInfo* factoryInfo = nullptr;  // the first factory
};
