#pragma once

#include "engine/core/math.h"

/// Where the ten floors of a factory stand. The tower runs along +z, and its upper half lies on a terrace.
namespace tower {

inline constexpr int slotCount = 10;
inline constexpr int firstUpperSlot = 6;
inline constexpr float floorHeight = 2.4f;
inline constexpr engine::Vec3 terraceOffset{0, 0.6f, 1.75f};

/// From 1 to 10.
constexpr int Slot(int floorID) {
    return floorID % slotCount == 0 ? slotCount : floorID % slotCount;
}

inline engine::Vec3 SlotPosition(int slot) {
    const engine::Vec3 position(0, 0, floorHeight * static_cast<float>(slot));
    return slot >= firstUpperSlot ? position + terraceOffset : position;
}

}  // namespace tower
