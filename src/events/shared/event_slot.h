#pragma once

#include "framework/prelude.h"
#include "framework/save/zt_values.h"

class EventBoard;

/// One place on an event's board: locked, empty, or holding one animal.
class EventSlot {
public:
    EventSlot(EventBoard& owner, int id);
    EventSlot(const EventSlot&) = delete;
    virtual ~EventSlot() = default;

    /// 0 while it is locked.
    int Lv() const { return m_lv.Value(); }
    /// 0 when it is empty.
    int AnimalID() const { return m_animalID.Value(); }
    bool IsIdle() const { return Lv() > 0 && AnimalID() == 0; }
    std::string GetSaveKey(std::string_view key) const;

    void SetAnimal(int animalID, bool showFx);
    /// For a new cycle.
    virtual void Reset();

    const int floorID;
    int animalLv = 0;

protected:
    /// After the animal has changed, and before anyone is told.
    virtual void RefreshData() {}

    EventBoard& board;
    ZTInt m_lv;
    ZTInt m_animalID;

private:
    int FirstLv() const;
    std::string EventKey(std::string_view name) const;
    void StoreAnimal(int animalID);
    void TakeAnimal(int animalID);
};
