#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/factories/produce_acc.h"
#include "economy/factories/product_info.h"
#include "economy/tables/ref_floor.h"
#include "framework/save/zt_values.h"

class FactoryInfo;
class FloorCardInfo;
enum class ManagerCardSkill;

/// One production line: its level, what its products are worth, what it costs, and the products on its conveyor.
class FloorInfo {
public:
    static constexpr const char* FLOOR_LV_KEY = "{0}_Floor_{1}";
    static constexpr const char* START_UNLOCK_TIME_KEY = "{0}_Floor_{1}_StartUnlockTime";
    static constexpr const char* FLOOR_PRESTIGE_LV_KEY = "{0}_Floor_{1}_Prestige";
    static constexpr const char* FLOOR_MGR_CARD_ID_KEY = "{0}_Floor_{1}_MgrCardID";
    static constexpr const char* FLOOR_INTER_KEY = "{0}_Floor_{1}_Inter";

    static constexpr float baseSpeed = 0.55f;
    static constexpr float baseDataMul = 2;
    static constexpr float distance = 1 * baseDataMul;
    static constexpr int maxPrestigeLv = 10;
    static constexpr float BasePrestigeProfit = 4;
    static constexpr int unlockReward = 2;  // diamonds, while reborn is active

    FloorInfo(FactoryInfo& factory, const RefFloor& row);
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    void InitData();
    void ResetAll();
    void Reborn();
    void StepUpgrade();

    int FloorID() const { return refFloor->FloorID; }
    /// 1 to 10, from the bottom of its factory.
    int Position() const { return refFloor->Position(); }

    /// 0 while locked.
    int Lv() const { return m_lv.Value(); }
    void SetLv(int value) { m_lv.SetValue(value); }
    /// When the build timer started, in Unix seconds; 0 while none runs.
    int64_t StartUnlockTime() const { return m_startUnlockTime.Value(); }
    void SetStartUnlockTime(int64_t value) { m_startUnlockTime.SetValue(value); }
    int PrestigeLv() const { return m_prestigeLv.Value(); }
    void SetPrestigeLv(int value) { m_prestigeLv.SetValue(value); }
    int MgrCardID() const { return m_mgrCardID.Value(); }
    void SetMgrCardID(int value) { m_mgrCardID.SetValue(value); }
    bool FloorReset() const { return m_floorReset.Value(); }

    // Income.
    void RefreshProfit();
    void RefreshMgrCard();
    void RefreshData();
    float GetSpeed() const;
    /// For `lv` 0, the profit of the floor's own prestige count.
    double GetPrestigeProfit(int lv = 0) const;
    double GetGain(int lv, int step, bool ignoreOtherMul = false) const;
    /// A locked floor reports what it would earn at level 1.
    double GetSecondIncome() const;
    double CountStepIncome(int step) const;
    float GetConveyorSpeed() const { return conveyorSpeedMul * mgrConveyorSpeedMul; }
    /// Which breed works here, and so which product it makes.
    int GetProductID() const;

    // Production.
    void m_Update(float speedMul);
    void Produce();
    ProductInfo* GetProduct();
    ProductInfo* GetProductWithID(int index);
    void AddCoin(bool isBigProduct);
    void StopProduct(int time) { stopTime = static_cast<float>(time); }
    /// A tap: speeds the floor up for a moment.
    void Acc();
    void AccStepChange(int add);

    // Buying.
    double GetUnlockCost(bool getBaseCost = false, bool freeFirst = true) const;
    double GetUpgradeCost() const;
    bool CanUnlock() const;
    bool CanUpgrade() const;
    bool IsMax() const;
    /// Starts the build timer, unlocks, or raises one level. It does not check the balance.
    void Upgrade(bool isFree = false, bool skipTime = false, bool adSelectCard = false);

    // The build timer.
    /// In minutes.
    float GetUnlockTime() const;
    float GetUnlockTimeProgress() const;
    /// In diamonds.
    double GetSkipCost() const;
    bool CanSkipUnlockTime() const;
    void SkipUnlockTime(bool isAD);

    // Prestige.
    bool CanShowPrestige() const;
    bool IsPrestigeMax() const;
    void PrestigeUpgrade();
    int GetPresitgeDiamondCost() const;

    // Manager cards.
    float GetMgrCardSkill(int cardID, ManagerCardSkill skill) const;
    /// Card 0 takes the present card off.
    void AssignMgrCard(int mgrCardID, bool sendMsg);
    void GetMgrCard(bool delayShow);

    FactoryInfo* factoryInfo;
    const RefFloor* refFloor;
    FloorCardInfo* cardInfo = nullptr;  // none while floor cards are switched off
    int worldID;

    float unlockTime = 0;  // minutes
    int curStepLv = 0;     // which look the level has earned
    bool adUnlock = false;

    float speed = baseSpeed;
    float productTime = distance / baseSpeed;  // seconds per product
    float productMoveTime = 3;                 // seconds on the conveyor at speed 1
    double gain = 0;                           // the value of one product
    float curTime = 0;
    float stopTime = 0;  // seconds for which production stands still
    /// Emptied by every reset: hold an index rather than a product.
    std::vector<std::unique_ptr<ProductInfo>> productList;

    int accStep = 0;
    float accSpeed = 1;
    std::vector<ProduceAcc> accList;

    double curPrestigeProfit = 1;
    float conveyorSpeedMul = 1;
    float productPriceMul = 1;
    float efficiencyMul = 1;
    float revenueMul = 1;
    float achieveProfit = 1;

    float mgrPirceMul = 1;
    float totalPriceMul = 0;
    float mgrBigProductProb = 0;
    float mgrProduceSpeedMul = 1;
    float mgrConveyorSpeedMul = 1;
    float mgrCostMul = 1;

private:
    static constexpr float refreshTime = 1;  // seconds between looks at the build timer
    static constexpr float accMaxSpeed = 1;  // added while every tap slot is busy

    std::string GetKey(const char* pattern) const;
    void ClearProgress();
    void AddNeighbourSkills(int neighbourID);
    void UpdateBuildTimer();
    void StartBuildTimer();
    void OnUnlocked(bool reUnlock);
    void SendEggMatchChances(int factoryNo) const;
    void AskForRating() const;
    void SendFloorUpgrade() const;

    ZTInt m_lv;
    ZTStamp m_startUnlockTime;
    ZTInt m_prestigeLv, m_mgrCardID;
    ZTBool m_floorReset;
};
