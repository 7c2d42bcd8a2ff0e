#pragma once

namespace GoldEggFactory {

class GoldEggFloorInfo;

/// A golden egg on its way along a floor. The record is used again once the egg has arrived.
class GoldEggProductInfo {
public:
    GoldEggProductInfo(GoldEggFloorInfo& floor, int listIndex) : index(listIndex), floorInfo(floor) {}

    void Use();
    void m_Update(float speedMul);
    void Reset();

    const int index;
    bool inUse = false;
    double gain = 0;  // its worth when it was laid, which the scene shows; the counter gets its worth on arrival

private:
    void SendMsg() const;

    GoldEggFloorInfo& floorInfo;
    float curTime = 0;
};

}  // namespace GoldEggFactory
