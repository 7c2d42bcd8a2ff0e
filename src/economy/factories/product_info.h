#pragma once

class FloorInfo;

/// One slot on a floor's conveyor; the product in it pays when it reaches the end.
class ProductInfo {
public:
    ProductInfo(FloorInfo& floor, int slot);

    void Use(bool big);
    void m_Update(float speedMul);
    /// Frees the slot; the product in it pays nothing.
    void Reset();
    /// Adopts the floor's present travel time, keeping the share already travelled.
    void RefreshProgress();

    FloorInfo& floorInfo;
    int index;
    bool inUse = false;
    bool isBigProduct = false;
    float curTime = 0;
    float productMoveTime;

private:
    void SendProgress(float progress) const;
};
