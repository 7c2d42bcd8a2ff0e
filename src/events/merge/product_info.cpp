/*
 * Moves one egg from the chicken to its sale and reports its progress at each step. Use starts it,
 * m_Update carries it along, and on arrival Reset frees it for reuse before the floor is paid.
 */
#include "events/merge/product_info.h"

#include "events/merge/floor_info.h"
#include "framework/core/send.h"

namespace MergeGame {

void ProductInfo::Use() {
    inUse = true;
    productID = floorInfo.AnimalID();
    gain = floorInfo.gain;
    SendProgress();
}

void ProductInfo::m_Update(float speedMul) {
    if (!inUse) return;
    curTime += Clock::Delta() * speedMul;
    SendProgress();
    if (curTime < productMoveTime) return;
    Reset();
    floorInfo.AddCoin();
}

void ProductInfo::Reset() {
    inUse = false;
    curTime = 0;
}

void ProductInfo::SendProgress() const {
    Send::SendMsg<SendType::MGProductProgress>(floorInfo.floorID, index, productID, curTime / productMoveTime);
}

}  // namespace MergeGame
