/*
 * Carries one product along the conveyor, reports its progress while its factory is the current
 * one, and pays the floor on arrival. The floor keeps and reuses these objects, with inUse marking
 * the busy ones.
 */
#include "economy/factories/product_info.h"

#include "economy/factories/factory_info.h"
#include "framework/core/send.h"

ProductInfo::ProductInfo(FloorInfo& floor, int slot)
    : floorInfo(floor), index(slot), productMoveTime(floor.productMoveTime) {}

void ProductInfo::Use(bool big) {
    inUse = true;
    isBigProduct = big;
    SendProgress(0);
}

void ProductInfo::m_Update(float speedMul) {
    if (!inUse) return;
    curTime += Clock::Delta() * speedMul;
    SendProgress(curTime / floorInfo.productMoveTime);
    if (curTime < productMoveTime) return;
    // Freed before the payment; Reset leaves isBigProduct alone, so the right amount is still
    // paid.
    Reset();
    floorInfo.AddCoin(isBigProduct);
}

void ProductInfo::Reset() {
    inUse = false;
    curTime = 0;
}

// Keeps the product's place when the travel time changes: 1.5 of 3 seconds becomes 1 of 2.
void ProductInfo::RefreshProgress() {
    curTime = curTime / productMoveTime * floorInfo.productMoveTime;
    productMoveTime = floorInfo.productMoveTime;
}

void ProductInfo::SendProgress(float progress) const {
    if (floorInfo.factoryInfo->IsCurFactor()) {
        Send::SendMsg<SendType::ProductProgress>(floorInfo.FloorID(), index, progress, isBigProduct);
    }
}
