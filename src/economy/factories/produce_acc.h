#pragma once

class FloorInfo;

/// One tap's share of a floor's speed-up; it wears off by itself.
class ProduceAcc {
public:
    explicit ProduceAcc(FloorInfo& floor) : floorInfo(floor) {}
    void Use();
    void m_Update();

    bool inUse = false;

private:
    static constexpr float maxTime = 2;  // seconds; boosts do not shorten it

    FloorInfo& floorInfo;
    float curTime = 0;
};
