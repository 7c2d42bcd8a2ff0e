#pragma once

#include <deque>

#include "events/merge/product_info.h"
#include "events/shared/event_slot.h"
#include "framework/save/zt_values.h"

namespace MergeGame {

class FactoryInfo;

/// One line of the merge factory: its building permit, its chicken's laying and the eggs on their way.
class FloorInfo : public EventSlot {
public:
    FloorInfo(FactoryInfo& factory, int id);

    void m_Update(float speedMul);
    void Reset() override;

    /// When the permit was bought; 0 when nothing is being built.
    std::int64_t StartUnlockTime() const { return m_startUnlockTime.Value(); }
    /// Minutes.
    float GetUnlockTime() const;
    double GetUnlockCost() const;
    bool CanUnlock() const;
    float GetUnlockTimeProgress() const;
    /// Buys the permit; called again once the line is built, it opens the floor.
    void Unlock();
    void SkipUnlockTime();

    /// Empties the floor while the player holds its chicken, and gives the id. The save still has the chicken.
    int LiftAnimal() {
        const int animalID = AnimalID();
        m_animalID.Hold(0);
        return animalID;
    }
    void PutAnimalBack(int animalID) { m_animalID.Hold(animalID); }

    const ProductInfo* GetProductInfo(int index) const;
    /// Pays one egg.
    void AddCoin();

    FactoryInfo& factoryInfo;
    float unlockTime = 0;  // minutes
    double secondIncome = 0;
    float productTime = 0;  // seconds between eggs
    double gain = 0;        // of one egg

private:
    void RefreshData() override;
    void Produce() { GetProduct().Use(); }
    ProductInfo& GetProduct();
    void UpdateBuilding();
    void OpenFloor();

    ZTStamp m_startUnlockTime;
    bool inBuilding = false;
    bool isSkip = false;  // an advertisement has shortened the build
    float curTime = 0;
    std::deque<ProductInfo> productList;
};

}  // namespace MergeGame
