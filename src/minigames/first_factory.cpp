/*
 * Asks the main economy about factory 1; a factory that isn't found counts as not reached.
 */
#include "minigames/first_factory.h"

#include "economy/factories/factory_info.h"
#include "economy/factories/factory_mgr.h"

bool FirstFactoryHasReached(int floors) {
    const FactoryInfo* factory = FactoryMgr::Instance().GetInfo(1);
    return factory && (factory->FactoryStep() > 0 || factory->unlockCount >= floors);
}
