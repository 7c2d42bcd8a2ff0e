#pragma once

#include <map>

#include "events/lasso/floor_info.h"
#include "events/shared/event_board.h"
#include "framework/save/zt_values.h"

namespace Cowboy {

/// The lasso event's board of nine slots, and the stock of lassos with its refill.
class FactoryInfo : public EventBoard {
public:
    explicit FactoryInfo(int id);

    void m_Update();
    void Reset() override;

    int NooseCount() const { return m_nooseCount.Value(); }
    void UseNoose();
    void ResetNoose();
    /// Of the wait for the refill.
    float GetUnlockTimeProgress() const;
    /// Whole seconds until the refill.
    double GetRefreshNooseTime() const;

    /// Null when there is no such slot.
    FloorInfo* GetFloorInfo(int id);
    bool CanAddAnimal() const;
    /// To the first free slot, if there is one.
    void AddAnimal(int id);
    /// After a merge has made a cow of that level.
    void CheckNewAnimal(int lv);

    /// What a cow is worth in lasso coins.
    static double GetLvGain(int lv);
    /// How many coins fly when it is paid.
    static int GetLvIcons(int lv);
    /// The level of the cow that an advertisement brings; otherwise 1.
    int GetAnimalLv(bool isAD) const;

    std::map<int, FloorInfo> floorDic;

private:
    ZTInt m_nooseCount;
    ZTStamp m_refreshNooseTime;  // when the empty stock refills
    float curTime = 0;
};

}  // namespace Cowboy
