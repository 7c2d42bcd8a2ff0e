#pragma once

#include <map>

#include "events/merge/floor_info.h"
#include "events/shared/event_board.h"

namespace MergeGame {

/// The merge event's factory: ten floors that open in order, and the buying of chickens for them.
class FactoryInfo : public EventBoard {
public:
    explicit FactoryInfo(int id);

    void m_Update(float speedMul);
    void Reset() override;
    bool IsCurFactory() const;

    /// Null when there is no such floor.
    FloorInfo* GetFloorInfo(int floorID);
    /// The last open floor, or else the first locked one, which is null once all are open.
    FloorInfo* GetLastFloor(bool isUnlock);
    int OpenFloorCount() const;
    bool HasIdleFloor() { return FirstIdleFloor() != nullptr; }
    double GetSecondIncome() const;

    int BuyCount() const { return m_buyCount.Value(); }
    double GetAnimalCost() const;
    bool CanBuy() const;
    /// The level that a purchase gives.
    int GetAnimalLv(bool isAD) const;
    /// The caller has checked the balance and the room.
    void BuyAnimal(bool isAD);
    /// After a merge has made a chicken of that level on that floor.
    void CheckNewAnimal(int floorID, int animalLv);

    std::map<int, FloorInfo> floorDic;

private:
    FloorInfo* FirstIdleFloor();

    ZTInt m_buyCount;
};

}  // namespace MergeGame
