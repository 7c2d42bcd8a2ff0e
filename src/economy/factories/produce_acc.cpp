/*
 * Lends a floor one speed step for two seconds per tap, then takes it back through AccStepChange.
 */
#include "economy/factories/produce_acc.h"

#include "economy/factories/floor_info.h"
#include "framework/prelude.h"

// Call it on an idle slot only: a busy one would add a second step but give back one.
void ProduceAcc::Use() {
    inUse = true;
    curTime = 0;
    floorInfo.AccStepChange(1);
}

void ProduceAcc::m_Update() {
    if (!inUse) return;
    curTime += Clock::Delta();
    if (curTime < maxTime) return;
    curTime = 0;
    inUse = false;
    floorInfo.AccStepChange(-1);
}
