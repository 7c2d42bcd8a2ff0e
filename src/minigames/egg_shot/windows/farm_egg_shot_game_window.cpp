#include "minigames/egg_shot/windows/farm_egg_shot_game_window.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/tools/util.h"
#include "minigames/egg_shot/battle/egg_shot_fight_stage_view.h"
#include "minigames/egg_shot/battle/egg_shot_fight_view.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"

namespace EggShot {

namespace {

struct NoteLook {
    std::string_view key;
    Color color;
};

NoteLook LookOf(BattleNote note) {
    switch (note) {
        case BattleNote::YourTurn: return {"Your turn! Pull back to aim", palette::gold};
        case BattleNote::Guide:
            return {"Your turn! Pull back and lay the dots along the gold rings until they turn green, then let go!",
                    palette::gold};
        case BattleNote::OnTarget: return {"On target! Let go to throw", palette::green};
        case BattleNote::TooShort: return {"Too short: pull further back", palette::white};
        case BattleNote::OutOfRoom:
            return {"Too short, and no room left: start your pull further right", palette::white};
        case BattleNote::TooFar: return {"Too far: pull back less", palette::white};
        case BattleNote::EggsAway: return {"Eggs away!", palette::white};
        case BattleNote::EnemyTurn: return {"The enemy's turn: wait for it", palette::white};
        case BattleNote::Wait: return {"Wait for your turn!", palette::red};
    }
    return {"", palette::white};
}

}  // namespace

void FarmEggShotGameWindow::InitCtrl() {
    guideTr = At("Guide_Chicken");
    imgTimeFill = Get<Image>("Time");
    txtTime = Get<Label>("Time/Text");
    statusTr = At("Status");
    statusPos = statusTr->LocalPosition();
    txtStatus = Get<Label>("Status/Text");
    txtBanner = Get<Label>("TurnBanner");
    playerHP = FarmEggShotHPUIView(At("Anim/Player"));
    enemyHP = FarmEggShotHPUIView(At("Anim/Enemy"));
}

void FarmEggShotGameWindow::OnPreOpen() {
    ShowGuide(false);
    ShowTimeCounter(false);
    HideNote();
    bannerLeft = 0;
    txtBanner->node().SetActive(false);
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

void FarmEggShotGameWindow::ShowNote(BattleNote note) {
    const NoteLook look = LookOf(note);
    statusTr->SetActive(true);
    Util::SetText(txtStatus, look.key);
    txtStatus->color = look.color;
    if (note != BattleNote::Wait) return;
    tweenerShake.Kill();
    statusTr->SetLocalPosition(statusPos);
    tweenerShake = Tween::Shake(statusTr, shakeTime, Vec3(shakeStrength, 0, 0));
}

void FarmEggShotGameWindow::HideNote() {
    statusTr->SetActive(false);
}

void FarmEggShotGameWindow::ShowTurnBanner() {
    Util::SetText(txtBanner, "Your turn!");
    bannerLeft = bannerTime;
    txtBanner->node().SetActive(true);
    txtBanner->node().SetLocalScale(Vec3(0));
}

void FarmEggShotGameWindow::OnFrame() {
    if (bannerLeft > 0) {
        bannerLeft -= Clock::Delta();
        const float shown = bannerTime - bannerLeft;
        txtBanner->node().SetLocalScale(Vec3(std::min(shown / bannerPopTime, 1.f)));
        if (bannerLeft <= 0) txtBanner->node().SetActive(false);
    }
    if (!imgTimeFill->node().ActiveSelf()) return;
    curTime += Clock::Delta();
    const float left = limitTime - curTime;
    txtTime->SetText(NumberText(static_cast<int>(left) + 1));
    imgTimeFill->fill = left - std::trunc(left);
    if (left <= 0) EggShotCtrl::Instance().fightView->PlayerFire();
}

}  // namespace EggShot
