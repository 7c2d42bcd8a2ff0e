#pragma once

#include <algorithm>

#include "framework/prelude.h"
#include "framework/save/zt_values.h"

class EventMgr;

/// The places where an event's animals stand, and the best level that merging them has reached.
class EventBoard {
public:
    static constexpr int TargetLv = 10;

    EventBoard(EventMgr& owner, int id);
    EventBoard(const EventBoard&) = delete;
    virtual ~EventBoard() = default;

    int AnimalLv() const { return std::clamp(m_animalLv.Value(), 1, TargetLv); }
    bool IsComplete() const { return AnimalLv() >= TargetLv; }
    std::string GetSaveKey(std::string_view key) const { return Format("{0}_{1}", factoryID, key); }
    /// For a new cycle.
    virtual void Reset() { m_animalLv.SetValue(1); }

    EventMgr& event;
    const int factoryID;

protected:
    /// A level above the best becomes the best, pays `prize` in the event's coins and is presented.
    void RecordLevel(int lv, double prize);

private:
    ZTInt m_animalLv;
};
