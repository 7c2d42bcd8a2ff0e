/*
 * Holds one slot's level and animal, each saved under a key made of the factory, the floor and the
 * event's prefix. A change runs from SetAnimal through StoreAnimal, which saves, works out the
 * level and calls RefreshData, and ends with the message to listeners.
 */
#include "events/shared/event_slot.h"

#include "events/shared/event_board.h"
#include "events/shared/event_mgr.h"
#include "framework/core/send.h"

EventSlot::EventSlot(EventBoard& owner, int id) : floorID(id), board(owner) {
    m_lv.SetKey(EventKey("FLOOR_LV"), FirstLv());
    m_animalID.SetKey(EventKey("ANIMAL_ID"), 0);
    // An animal of another series, or none at all, leaves the slot empty; the save keeps it until the next change.
    const int storedID = AnimalID();
    const int firstID = board.event.StartID();
    // With a StartID of 11, ids 11 to 20 are accepted. RefreshData is not called here, as a
    // virtual call from this constructor would not reach a derived class.
    TakeAnimal(storedID >= firstID && storedID <= board.event.GetAnimalID(EventBoard::TargetLv) ? storedID : 0);
}

std::string EventSlot::GetSaveKey(std::string_view key) const {
    return Format("{0}_{1}_{2}", board.factoryID, floorID, key);
}

void EventSlot::SetAnimal(int animalID, bool showFx) {
    StoreAnimal(animalID);
    Send::SendMsg(board.event.rules.floorAnimalRefresh, showFx);
}

void EventSlot::Reset() {
    m_lv.SetValue(FirstLv());
    StoreAnimal(0);
}

int EventSlot::FirstLv() const {
    return floorID <= EventMgr::freeFloorCount ? 1 : 0;
}

std::string EventSlot::EventKey(std::string_view name) const {
    return GetSaveKey(Format("{0}_{1}", board.event.rules.keyPrefix, name));
}

void EventSlot::StoreAnimal(int animalID) {
    m_animalID.SetValue(animalID);
    TakeAnimal(animalID);
    RefreshData();
}

void EventSlot::TakeAnimal(int animalID) {
    m_animalID.Hold(animalID);
    // Id 14 in a series from 11 is level 14 - 11 + 1 = 4.
    animalLv = animalID == 0 ? 0 : board.event.GetAnimalLv(animalID);
}
