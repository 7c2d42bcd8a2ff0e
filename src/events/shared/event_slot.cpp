#include "events/shared/event_slot.h"

#include "events/shared/event_board.h"
#include "events/shared/event_mgr.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"

EventSlot::EventSlot(EventBoard& owner, int id) : floorID(id), board(owner) {
    m_lv.SetKey(EventKey("FLOOR_LV"), FirstLv());
    const int storedID = LocalSave::GetInt(EventKey("ANIMAL_ID"), 0);
    const int firstID = board.event.StartID();
    if (storedID >= firstID && storedID <= board.event.GetAnimalID(EventBoard::TargetLv)) TakeAnimal(storedID);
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
    LocalSave::SetInt(EventKey("ANIMAL_ID"), animalID);
    TakeAnimal(animalID);
    RefreshData();
}

void EventSlot::TakeAnimal(int animalID) {
    m_animalID = animalID;
    animalLv = animalID == 0 ? 0 : board.event.GetAnimalLv(animalID);
}
