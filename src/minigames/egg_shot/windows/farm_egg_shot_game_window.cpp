#include "minigames/egg_shot/windows/farm_egg_shot_game_window.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "minigames/egg_shot/battle/egg_shot_fight_stage_view.h"
#include "minigames/egg_shot/battle/egg_shot_fight_view.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"

namespace EggShot {

void FarmEggShotGameWindow::InitCtrl() {
    guideTr = At("Guide_Chicken");
    imgTimeFill = Get<Image>("Time");
    txtTime = Get<Label>("Time/Text");
    playerHP = FarmEggShotHPUIView(At("Anim/Player"));
    enemyHP = FarmEggShotHPUIView(At("Anim/Enemy"));
}

void FarmEggShotGameWindow::OnPreOpen() {
    ShowGuide(false);
    ShowTimeCounter(false);
    RefreshHP(false);
}

void FarmEggShotGameWindow::InitMsg() {
    Listen<SendType::EggShotHPChange>(&FarmEggShotGameWindow::OnHPChange);
}

void FarmEggShotGameWindow::ShowGuide(bool show) {
    guideTr->SetActive(show);
}

void FarmEggShotGameWindow::ShowTimeCounter(bool show) {
    curTime = 0;
    imgTimeFill->SetActive(show);
}

void FarmEggShotGameWindow::RefreshHP(bool anim) {
    const Handle<EggShotFightView> fight = EggShotCtrl::Instance().fightView;
    if (!fight || !fight->playerStageView) return;
    playerHP.Refresh(fight->playerStageView->GetCurHP(), fight->playerStageView->maxHP, anim);
    enemyHP.Refresh(fight->enemyStageView->GetCurHP(), fight->enemyStageView->maxHP, anim);
}

void FarmEggShotGameWindow::OnFrame() {
    if (!imgTimeFill->node().ActiveSelf()) return;
    curTime += Clock::Delta();
    const float left = limitTime - curTime;
    txtTime->SetText(NumberText(static_cast<int>(left) + 1));
    imgTimeFill->fill = left - std::trunc(left);
    if (left <= 0) EggShotCtrl::Instance().fightView->PlayerFire();
}

}  // namespace EggShot
