#pragma once

#include <string>

#include "economy/cards/random_egg_offer.h"
#include "engine/core/handle.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"
#include "framework/shared_enums.h"

class FactoryInfo;
class FinishedProductView;
class ProductView;

/// Sends a rainbow egg down a conveyor every minute or two, and draws what it holds when it is tapped.
class RandomEggMgr : public Singleton<RandomEggMgr> {
public:
    static constexpr int limitRandomEggFloor = 3;  // open floors that a factory needs for eggs
    static constexpr float retryTime = 20;         // seconds to the next egg after one was missed or dropped
    static constexpr int dailyFreeCount = 2;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void m_Update();

    /// The egg was tapped: takes it away and makes the offer.
    RandomEggOffer ClearRandomEgg();
    /// Restarts the countdown; 0 means the full interval.
    void ResetRandomEggTime(float maxTime = 0);
    float GetMaxRandomEggTimeWithFloorCount() const;
    /// A new calendar day brings back the free acceptances.
    void CheckOfflineTime();

    RandomEggRare GetRare() const;
    int GetProductID(AnimalType type, RandomEggRare rare, int oldCard) const;
    float GetProfit(RandomEggRare rare) const;
    RandomEggRare GetRareWithID(AnimalType type, int cardID) const;
    /// Makes an accepted card less likely to be offered again.
    void SetProductProb(AnimalType type, RandomEggRare rare, int product);

    const std::string& LastGameTime() const { return m_lastGameTime.Value(); }
    void SetLastGameTime(const std::string& value) { m_lastGameTime.SetValue(value); }
    int FreeCount() const { return m_freeCount.Value(); }
    void SetFreeCount(int value) { m_freeCount.SetValue(value); }
    bool RandomEggGuideComplete() const { return m_randomEggGuide.Value(); }
    void SetRandomEggGuideComplete(bool value) { m_randomEggGuide.SetValue(value); }

    float curRandomEggTime = 0;
    float maxRandomEggTime = longestInterval;
    bool inShowRandomEgg = false;
    FactoryInfo* curFactory = nullptr;

    // The scene sets these while the egg rides a floor, then the way to the carton, and clears them when it goes.
    Handle<ProductView> randomEgg;
    Handle<FinishedProductView> randomEggFinish;

private:
    static constexpr float longestInterval = 120;

    void FactoryChange();
    RandomEggOffer DrawOffer() const;

    ZTString m_lastGameTime;
    ZTInt m_freeCount;
    ZTBool m_randomEggGuide;
};
