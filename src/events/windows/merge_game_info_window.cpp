/*
 * Opens the level list of one event. OpenWindow stores type and top level first, since OnPreOpen
 * and the row callback both read them from the window.
 */
#include "events/windows/merge_game_info_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "events/windows/animal_display.h"
#include "events/windows/merge_game_info_view.h"
#include "framework/tools/util.h"

void MergeGameInfoWindow::OpenWindow(AnimalType type, int maxLv) {
    Instance().animalType = type;
    Instance().maxLv = maxLv;
    WindowMgr::OpenWindow<MergeGameInfoWindow>();
}

void MergeGameInfoWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    txtDesc = Get<Label>("Root/BG/txtDesc");
    list = Get<RecyclingList>("Root/BG/iconBg/panel");
    // The callback reads the members whenever a row is filled. With maxLv 8, number 1 gives level
    // 8 and number 8 gives level 1.
    list->Init(
        [this](Node& row, int number) { row.GetOrAdd<MergeGameInfoView>().SetData(animalType, maxLv - number + 1); });
}

void MergeGameInfoWindow::OnPreOpen() {
    Util::SetText(txtDesc, "merge a higher level {0} to obtain more diamond rewards",
                  animal_display::LowerCaseName(animalType));
    list->SetCount(maxLv);
}

void MergeGameInfoWindow::InitMsg() {
    Listen(*btnClose, &MergeGameInfoWindow::ClickAndClose);
}
