/*
 * Keeps the best merged level in the save; when RecordLevel gets a higher one, it announces it,
 * pays the prize and opens the window that presents it.
 */
#include "events/shared/event_board.h"

#include "events/shared/event_mgr.h"
#include "events/windows/merge_game_new_window.h"
#include "framework/core/send.h"

EventBoard::EventBoard(EventMgr& owner, int id)
    : event(owner), factoryID(id), m_animalLv(GetSaveKey(Format("{0}_ANIMAL_LV", owner.rules.keyPrefix)), 1) {}

void EventBoard::RecordLevel(int lv, double prize) {
    if (lv <= AnimalLv()) return;
    // Stored before the message goes out, so that listeners already read the new level.
    m_animalLv.SetValue(lv);
    Send::SendMsg(event.rules.animalLvChange);
    event.AddCoin(prize);
    MergeGameNewWindow::ShowWindow(event.rules.animalType, event.GetAnimalID(lv), EventMgr::GetDiamondReward(lv));
}
