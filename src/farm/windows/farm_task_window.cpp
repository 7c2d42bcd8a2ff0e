/*
 * Shows a farmer's request with its target and reward, and starts the task if the player agrees.
 * OpenWindow stores the animal and the start action, and Refresh picks the wording and picture by
 * animal. The close button ends the window without running the action.
 */
#include "farm/windows/farm_task_window.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/model/farm_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"

void FarmTaskWindow::OpenWindow(AnimalType animalType, std::function<void()> start) {
    // Both values are set before opening, since OnPreOpen calls Refresh, which reads the animal.
    Instance().curAnimalType = animalType;
    Instance().action = std::move(start);
    WindowMgr::OpenWindow<FarmTaskWindow>();
}

void FarmTaskWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    txtDesc = bg.Get<Label>("txtDesc");
    txtTaskTarget = bg.Get<Label>("Task/txtCount");
    txtTask = bg.Get<Label>("Task/txtTask");
    txtReward = bg.Get<Label>("txtReward");
    imgTarget = bg.Get<Image>("Task/txtCount/iconProduct");
    btnClose = bg.Get<Button>("btnClose");
    btnStart = bg.Get<Button>("btnStart");
}

void FarmTaskWindow::InitMsg() {
    Listen(*btnClose, &FarmTaskWindow::ClickAndClose);
    Listen(*btnStart, &FarmTaskWindow::OnStartClick);
}

void FarmTaskWindow::Refresh() {
    // The target depends on the animal, while the reward is the same for all of them. A target of
    // 5 reads x5.
    txtTaskTarget->SetText(Format("x{0}", FarmMgr::GetMiniGameTarget(curAnimalType)));
    txtReward->SetText(Format("x{0}", FarmMgr::taskReward));
    // Each case returns through ShowRequest. An animal without a case would leave the texts and
    // picture of the previous opening in place, so a new one needs its own case here.
    switch (curAnimalType) {
        case AnimalType::Chicken: return ShowRequest("Can you help me collect some eggs?", "Collect", "farmProduct_01");
        case AnimalType::Cow: return ShowRequest("Can you help me collect some milk?", "Collect", "farmProduct_02");
        case AnimalType::Sheep: return ShowRequest("Can you help me shave the sheep?", "Shaved", "farmProduct_03");
    }
}

void FarmTaskWindow::ShowRequest(std::string_view request, std::string_view task, std::string_view icon) {
    Util::SetText(txtDesc, request);
    Util::SetText(txtTask, task);
    Util::SetSprite(*imgTarget, icon);
}

void FarmTaskWindow::OnStartClick() {
    SoundMgr::PlaySound("click");
    // An empty action is allowed; the window then just closes.
    if (action) action();
    CloseWindow();
}
