#pragma once

namespace MergeGame {

class FloorInfo;

/// One egg on its way along a line. Records are reused.
class ProductInfo {
public:
    ProductInfo(FloorInfo& floor, int place) : index(place), floorInfo(floor) {}

    void Use();
    void m_Update(float speedMul);
    void Reset();

    const int index;
    int productID = 0;  // the chicken that laid it
    double gain = 0;    // when it was laid; what it pays is the floor's gain when it arrives
    bool inUse = false;

private:
    static constexpr float productMoveTime = 3;  // seconds

    void SendProgress() const;

    FloorInfo& floorInfo;
    float curTime = 0;
};

}  // namespace MergeGame
