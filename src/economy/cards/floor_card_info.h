#pragma once

#include <string>
#include <vector>

#include "economy/cards/floor_card_data.h"
#include "economy/tables/ref_floor.h"
#include "framework/save/zt_values.h"
#include "framework/shared_enums.h"

/// The breed that a pick or a random egg has put on a floor, and the bonus that came with it.
class FloorCardInfo {
public:
    FloorCardInfo(const RefFloor& row, bool offersPick);
    void InitData();
    void CheckCardID();
    void CheckNearFloor();
    void ResetData();

    /// 0 while the floor makes its table product.
    int FloorCardID() const { return m_floorCardID.Value(); }
    void SetFloorCardID(int value) { m_floorCardID.SetValue(value); }
    /// The pick's bonus, a fraction.
    float FloorCardProfit() const { return m_floorCardProfit.Value(); }
    void SetFloorCardProfit(float value) { m_floorCardProfit.SetValue(value); }
    /// The floor's weight when a random egg looks for one.
    float FloorCardProb() const { return m_floorCardProb.Value(); }
    void SetFloorCardProb(float value) { m_floorCardProb.SetValue(value); }
    /// The random egg's multiplier.
    float FloorCardExtraProfit() const { return m_floorCardExtraProfit.Value(); }
    void SetFloorCardExtraProfit(float value) { m_floorCardExtraProfit.SetValue(value); }
    float GetProfit() const { return (FloorCardProfit() + 1) * FloorCardExtraProfit(); }

    /// Deals the four options of a new pick.
    void CheckCanUseCardID();
    /// Turns one option over; it lives until the next deal.
    FloorCardData* RandomCard();
    bool CanPickAgain() const;
    void Use(const FloorCardData& data);
    /// Takes a random egg's card.
    void SetExtraProfit(int cardID, float profit);

    const RefFloor* refFloor;
    int floorID;
    AnimalType animalType{};
    bool canGetCard;
    std::vector<FloorCardData> cardList;

    // Whose products the old map offers.
    int nextFloorID = 0;
    int nextFactoryCurFloorID = 0;
    int nextFactoryNextFloorID = 0;

private:
    std::string GetKey(const char* pattern) const;
    std::vector<int> GetOptionIDs() const;

    ZTInt m_floorCardID;
    ZTFloat m_floorCardProfit, m_floorCardProb, m_floorCardExtraProfit;
};
