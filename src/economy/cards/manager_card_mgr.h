#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/cards/manager_card_info.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

/// What earned a draw of three face-down cards.
enum class ManagerCardRewardType { Spin, Mission };

/// The manager card collection: which card is won where, and what the placed cards add up to.
class ManagerCardMgr : public Singleton<ManagerCardMgr> {
public:
    static constexpr int baseFloor = 20;        // no floor up to this one awards a card
    static constexpr int rewardFloorCount = 5;  // above it, every fifth does

    void Init();
    void InitDic();
    void ResetAll();
    void Reborn();

    /// Switched on, and at least one card is owned.
    static bool IsEnable();
    static std::string GetRarityBG(ManagerCardRarity rarity);
    static Color GetRarityColor(ManagerCardRarity rarity);

    ManagerCardInfo* GetCardInfo(int index) const;
    const RefManagerCardLv* GetRefLv(ManagerCardRarity rarity, int lv) const;
    std::vector<int> GetRarityList(ManagerCardRarity rarity, bool includeSpin) const;
    /// Owned cards on no floor, the rarest first.
    std::vector<ManagerCardInfo*> CanUseCardList() const;

    // Choosing a card; those at their top level are never drawn.
    static bool CanGetCardFloor(int floorID);
    bool CanGetCard(bool spin) const;
    bool CanGetCard(ManagerCardRarity rarity) const;
    /// The card that a floor awards. It is remembered, so that the preview and the award agree.
    ManagerCardInfo* GetCountCard(int floorID);
    ManagerCardInfo* GetRandomCard(const std::vector<int>& list) const;
    std::vector<ManagerCardInfo*> GetRarityRandom(ManagerCardRarity rarity, int count) const;
    std::vector<ManagerCardInfo*> GetRewardList(ManagerCardRewardType type, ManagerCardInfo*& bestCard) const;

    // Handing one over.
    void GetCard(ManagerCardInfo* cardInfo, bool delayShow);
    void GetFloorCard(int floorID, bool delayShow);
    void GetSpinCard();
    void ShowNewMgrCard(bool showUpgrade);
    void MgrCardCountChange();

    // Effects.
    void Assign(int index, int floorID, bool sendMsg);
    void CountAllRevenue();
    float GetMgrCardEffect(int mgrCardID, ManagerCardSkill skill) const;
    float GetFactoryRevenueMul(int factoryID) const;

    OrderedMap<int, std::unique_ptr<ManagerCardInfo>> cardDic;
    ManagerCardInfo* newMgrCard = nullptr;  // won, and waiting to be shown
    static inline int curMgrCardCount = 0;
    float allRevenueMul = 0;
    float offlineRevenueMul = 0;

private:
    void RebornMsg();
    void CountOwnedCards();
    std::vector<ManagerCardInfo*> GetGrowingCards(const std::vector<int>& list) const;

    OrderedMap<ManagerCardRarity, std::vector<int>> rarityDic;
    OrderedMap<ManagerCardRarity, std::vector<const RefManagerCardLv*>> lvDic;
    std::vector<int> normalList;
    std::vector<int> spinCardList;
    OrderedMap<int, int> targetDic;    // the n-th card floor -> its fixed card
    OrderedMap<int, ZTInt> randomDic;  // card floor -> the card drawn for it, or 0
    OrderedMap<int, float> factoryRevenueMul;
};
