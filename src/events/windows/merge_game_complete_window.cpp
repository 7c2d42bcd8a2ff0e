/*
 * Shows the reward that closes an event and pays it out on a press. OpenWindow stores the event
 * type, OnPreOpen turns it into level, animal and reward texts, and OnCollectClick completes the
 * event of that same type.
 */
#include "events/windows/merge_game_complete_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/shared/event_board.h"
#include "events/shared/event_mgr.h"
#include "events/windows/animal_display.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"

void MergeGameCompleteWindow::OpenWindow(AnimalType type) {
    // Must come before the window opens, because OnPreOpen reads the type.
    Instance().animalType = type;
    WindowMgr::OpenWindow<MergeGameCompleteWindow>();
}

void MergeGameCompleteWindow::InitCtrl() {
    list = At("Root/BG/iconBg/List");
    btnOK = list->Get<Button>("btnOK");
    txtLv = list->Get<Label>("bgLv/Text");
    txtDiamond = list->Get<Label>("txtDiamond");
    txtCash = list->Get<Label>("txtCash");
    txtDesc = Get<Label>("Root/BG/txtDesc");
}

void MergeGameCompleteWindow::OnPreOpen() {
    Util::SetText(txtDesc, "The highest level of the {0} you merged is", animal_display::LowerCaseName(animalType));
    // Level 1 and animal 1 stand in when no event is found; the two reward texts then keep what
    // they had.
    int level = 1, animalID = 1;
    if (const EventMgr* event = EventMgr::Of(animalType)) {
        level = event->Board()->AnimalLv();
        animalID = event->GetAnimalID(level);
        txtDiamond->SetText(NumberText(event->GetDiamondReward()));
        txtCash->SetText(AcNumMgr::ACNum(EventMgr::GetCashReward()));
    }
    txtLv->SetText(NumberText(level));
    animal_display::Show(*list, animalType, animalID);
}

void MergeGameCompleteWindow::InitMsg() {
    Listen(*btnOK, &MergeGameCompleteWindow::OnCollectClick);
}

void MergeGameCompleteWindow::OnCollectClick() {
    SoundMgr::PlaySound("cost");
    // The event is looked up again at the press, and without one the window still closes.
    if (EventMgr* event = EventMgr::Of(animalType)) event->Complete();
    CloseWindow();
}
