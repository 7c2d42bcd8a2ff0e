/*
 * Lists a pen's upgrade tracks, one row for each, and redraws them when diamonds or an upgrade
 * change. OpenWindow stores the pen before the window opens, because OnPreOpen draws from it at
 * once.
 */
#include "farm/windows/farm_animal_up_window.h"

#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/model/farm_animal_info.h"
#include "framework/tools/util.h"

void FarmAnimalUpWindow::OpenWindow(FarmAnimalInfo& info) {
    Instance().animalInfo = &info;
    WindowMgr::OpenWindow<FarmAnimalUpWindow>();
}

void FarmAnimalUpWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    txtTitle = Get<Label>("Root/BG/title");
    imgPen = Get<Image>("Root/BG/picture/icon");
    upViewTemplate = At("Root/BG/Panel/layout/farmUpgrade");
    // Hidden so that only the copies made from it appear in the list.
    upViewTemplate->SetActive(false);
}

void FarmAnimalUpWindow::InitMsg() {
    Listen(*btnClose, &FarmAnimalUpWindow::CloseWindow);
    Listen<SendType::DiamondChange>(&FarmAnimalUpWindow::RefreshList);
    Listen<SendType::FarmAnimalUpgrade>(&FarmAnimalUpWindow::RefreshList);
}

void FarmAnimalUpWindow::RefreshList() {
    if (!animalInfo) return;
    Util::SetText(txtTitle, EnumName(animalInfo->refAnimal->AnimalType));
    Util::SetSprite(*imgPen, animalInfo->refAnimal->IconStr);
    std::size_t row = 0;
    for (auto& [type, track] : animalInfo->upgradeDic) {
        // Rows are made only when the list is short. With two tracks the first pass makes rows 0
        // and 1, and later passes bind those same rows again, also for another pen.
        if (row == viewList.size()) viewList.emplace_back(*upViewTemplate);
        viewList[row++].SetData(track);
    }
}
