/*
 * Opens a slot of the board for coins: the level of the slot before it tells whether it is next in
 * line, and a level above 0 means open.
 */
#include "events/lasso/floor_info.h"

#include <cmath>

#include "events/lasso/cowboy_mgr.h"
#include "framework/core/send.h"

namespace Cowboy {

namespace {
constexpr double secondSlotPrice = 50;  // each slot costs twice the one before
}

FloorInfo::FloorInfo(FactoryInfo& factory, int id) : EventSlot(factory, id), factoryInfo(factory) {}

bool FloorInfo::IsPreUnlock() const {
    // Slot 1 has none before it, so this is false for it.
    const FloorInfo* previous = factoryInfo.GetFloorInfo(floorID - 1);
    return previous && previous->Lv() > 0;
}

double FloorInfo::GetUnlockCost() const {
    // Slot 2 costs 50, slot 3 100 and slot 9 6400.
    return std::ldexp(secondSlotPrice, floorID - 2);
}

bool FloorInfo::CanUnlock() const {
    return board.event.Coin() >= GetUnlockCost();
}

void FloorInfo::Unlock() {
    board.event.AddCoin(-GetUnlockCost());
    m_lv.SetValue(Lv() + 1);
    Send::SendMsg<SendType::CBFloorUnlock>();
}

}  // namespace Cowboy
