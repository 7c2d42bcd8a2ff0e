#pragma once

#include <deque>
#include <string>

#include "framework/save/zt_values.h"
#include "minigames/gold_egg/gold_egg_product_info.h"

namespace GoldEggFactory {

/// One floor of the gold-egg factory: once bought, its chicken lays for good.
class GoldEggFloorInfo {
public:
    static constexpr float spawnTime = 3;        // seconds between two eggs
    static constexpr float productMoveTime = 3;  // seconds along the line

    explicit GoldEggFloorInfo(int id);
    GoldEggFloorInfo(const GoldEggFloorInfo&) = delete;  // its eggs point at it

    int Lv() const { return m_lv.Value(); }
    void SetLv(int value) { m_lv.SetValue(value); }
    /// In diamonds.
    int GetCost() const { return floorID * costPerFloor; }
    bool CanUnlock() const;
    /// Pays without looking at the balance.
    void Unlock();

    void OnUpdate(float speedMul);
    /// What one egg is worth now.
    double GetGain() const;
    void AddCoin() const;

    /// The first free record, or a new one.
    GoldEggProductInfo& GetProduct();
    GoldEggProductInfo* GetProductInfo(int index);

    const int floorID;
    float curTime = 0;  // seconds since the last egg

private:
    static constexpr int costPerFloor = 20;

    std::string GetSaveKey(std::string_view key) const;
    void Produce() { GetProduct().Use(); }

    ZTInt m_lv;
    std::deque<GoldEggProductInfo> productList;  // views point into it while it grows
};

}  // namespace GoldEggFactory
