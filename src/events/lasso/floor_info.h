#pragma once

#include "events/shared/event_slot.h"

namespace Cowboy {

class FactoryInfo;

/// One slot of the lasso board. The locked ones are bought in order.
class FloorInfo : public EventSlot {
public:
    FloorInfo(FactoryInfo& factory, int id);

    /// Whether the slot before it is open.
    bool IsPreUnlock() const;
    double GetUnlockCost() const;
    bool CanUnlock() const;
    /// The caller has checked the balance.
    void Unlock();

    FactoryInfo& factoryInfo;
};

}  // namespace Cowboy
