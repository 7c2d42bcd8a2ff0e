/*
 * Overlays a battle with hit points, an aiming guide, a banner and a timed turn. Public calls set
 * these going, and OnFrame carries the banner, the guide and the countdown on, each by its own
 * clock. The timer image being active is itself the flag that a turn is timed, read by OnFrame and
 * ShowNote. When the countdown runs out, the window fires the volley through the fight view.
 */
#include "minigames/egg_shot/windows/farm_egg_shot_game_window.h"

#include "engine/core/input.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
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

// Only the timed YourTurn text has a {0}, and ShowNote passes a number for that case alone, so
// another text with a placeholder needs a branch there too. A note without a case gives an empty
// line.
NoteLook LookOf(BattleNote note, bool timed) {
    switch (note) {
        case BattleNote::YourTurn:
            return {timed ? "Your turn! {0} s to throw" : "Your turn! Pull back to aim", palette::gold};
        case BattleNote::Guide:
            return {"Your turn! Pull back and lay the dots along the gold rings until they turn green, then let go!",
                    palette::gold};
        case BattleNote::OnTarget: return {"On target! Let go to throw", palette::green};
        // Letting go throws whatever the aim: the line says so, lest a player hold on and wait for a way out.
        case BattleNote::TooShort: return {"Too short: pull further, or let go anyway", palette::white};
        case BattleNote::OutOfRoom:
            return {"Too short, and no room left: start your pull further right", palette::white};
        case BattleNote::TooFar: return {"Too far: pull less, or let go anyway", palette::white};
        // A pull further down throws higher; one further back, farther and so higher over the tower's front.
        case BattleNote::Blocked:
            return {"Blocked by the tower: pull further down to throw higher, or let go anyway", palette::white};
        case BattleNote::BlockedLow:
            return {"Blocked by the tower: pull further back to throw over it, or let go anyway", palette::white};
        case BattleNote::EggsAway: return {"Eggs away!", palette::white};
        case BattleNote::TimeUp: return {"Time's up: eggs away!", palette::white};
        case BattleNote::EnemyTurn: return {"The enemy's turn: wait for it", palette::white};
        case BattleNote::Wait: return {"Wait for your turn!", palette::red};
        case BattleNote::LetGoFirst: return {"Let go first, then pull again", palette::gold};
    }
    return {"", palette::white};
}

}  // namespace

void FarmEggShotGameWindow::InitCtrl() {
    guideTr = At("Guide_Chicken");
    guidePull = guideTr->At("pull");
    guideHand = guidePull->Get<Image>("Click/hand");
    // Child order matters: LayGuide spaces the steps from the start of the pull to its end in the
    // order found here.
    for (const Handle<Node>& child : guideTr->Children()) {
        if (child->name == "step") guideSteps.push_back(child);
    }
    imgTimeFill = Get<Image>("Time");
    txtTime = Get<Label>("Time/Text");
    statusTr = At("Status");
    // The resting place, kept because a shake cut short can leave the line off it.
    statusPos = statusTr->LocalPosition();
    txtStatus = Get<Label>("Status/Text");
    txtBanner = Get<Label>("TurnBanner");
    txtBannerTime = Get<Label>("TurnBanner/Throw");
    playerHP = FarmEggShotHPUIView(At("Anim/Player"));
    enemyHP = FarmEggShotHPUIView(At("Anim/Enemy"));
}

void FarmEggShotGameWindow::OnPreOpen() {
    ShowGuide(false, Vec2(0));
    ShowTimeCounter(false);
    HideNote();
    bannerLeft = 0;
    txtBanner->node().SetActive(false);
    RefreshHP(false);
}

void FarmEggShotGameWindow::InitMsg() {
    Listen<SendType::EggShotHPChange>(&FarmEggShotGameWindow::OnHPChange);
}

void FarmEggShotGameWindow::ShowGuide(bool show, Vec2 pull) {
    if (show) LayGuide(pull);
    guideTr->SetActive(show);
}

// The pull is the throw's own, in pixels, so the hand's stroke is drawn to the screen's size; it starts near the right
// edge, where a finger has room for the longest pull that the back row asks for.
void FarmEggShotGameWindow::LayGuide(Vec2 pull) {
    // The hand moves against the pull vector. A pull of (300, 150) on a screen 1080 high with a
    // canvas 720 high gives a span of (-200, -100).
    guideSpan = Vec2(-pull.x, -pull.y) * Interface::CanvasSize().y / Screen::Size().y;
    // Five steps stand at 0, 0.25, 0.5, 0.75 and 1 of the span; the floor of 2 keeps a lone step
    // from dividing by zero.
    const float last = static_cast<float>(std::max<std::size_t>(guideSteps.size(), 2) - 1);
    for (std::size_t i = 0; i < guideSteps.size(); ++i) {
        guideSteps[i]->SetLocalPosition(Vec3(guideSpan * (static_cast<float>(i) / last), 0));
    }
    guideTime = 0;
    MoveGuide();
}

float FarmEggShotGameWindow::GuideStartX() const {
    return Interface::WorldToScreen(guideTr->Position()).x;
}

void FarmEggShotGameWindow::MoveGuide() {
    // The hand rests until 0.3 s, arrives at 1.3 s, then holds its end.
    const float moved = std::clamp((guideTime - guideRest) / guideMove, 0.f, 1.f);
    guidePull->SetLocalPosition(Vec3(guideSpan * moved, 0));
    // The smaller ramp wins: at 0.1 s alpha is 0.5 from the fade in, at 1.75 s it is 0.5 from the
    // fade out. From 1.9 s it is zero, which hides the jump back at 2 s.
    const float in = guideTime / guideFadeIn, out = 1 - (guideTime - guideFadeOut) / guideFade;
    guideHand->color.a = std::clamp(std::min(in, out), 0.f, 1.f);
}

void FarmEggShotGameWindow::ShowTimeCounter(bool show) {
    curTime = 0;
    // Zero never equals a count, so the Tick below always draws the first number.
    shownSeconds = 0;
    imgTimeFill->SetActive(show);
    if (show) Tick();
}

int FarmEggShotGameWindow::SecondsLeft() const {
    // Rounds up: 1.6 s left reads 2, and the last part of a second reads 1. A full 5 s would read
    // 6, so Tick caps it.
    return static_cast<int>(limitTime - curTime) + 1;
}

// A new second: the number swells and settles, with a soft tick, and the bottom line counts along.
void FarmEggShotGameWindow::Tick() {
    const int left = std::min(SecondsLeft(), static_cast<int>(limitTime));
    if (left == shownSeconds) return;
    shownSeconds = left;
    txtTime->SetText(NumberText(shownSeconds));
    const bool hurry = shownSeconds <= hurrySeconds;
    imgTimeFill->color = hurry ? palette::red : palette::gold;
    txtTime->color = hurry ? palette::red : palette::ink;
    tweenerTick.Kill();
    txtTime->node().SetLocalScale(Vec3(tickPop));
    tweenerTick = Tween::Scale(txtTime->node(), 1, tickTime).SetEase(Ease::OutBack);
    SoundMgr::PlaySound("EggShot/tick");
    // This line alone carries the seconds, so other notes are left standing.
    if (curNote == BattleNote::YourTurn) ShowNote(curNote);
}

void FarmEggShotGameWindow::RefreshHP(bool anim) {
    const Handle<EggShotFightView> fight = EggShotCtrl::Instance().fightView;
    // Without a fight or its stages the bars keep what they show.
    if (!fight || !fight->playerStageView) return;
    playerHP.Refresh(fight->playerStageView->GetCurHP(), fight->playerStageView->maxHP, anim);
    enemyHP.Refresh(fight->enemyStageView->GetCurHP(), fight->enemyStageView->maxHP, anim);
}

void FarmEggShotGameWindow::ShowNote(BattleNote note) {
    const bool timed = imgTimeFill->node().ActiveSelf();
    const NoteLook look = LookOf(note, timed);
    curNote = note;
    statusTr->SetActive(true);
    if (note == BattleNote::YourTurn && timed)
        Util::SetText(txtStatus, look.key, shownSeconds);
    else
        Util::SetText(txtStatus, look.key);
    txtStatus->color = look.color;
    if (note != BattleNote::Wait) return;
    tweenerShake.Kill();
    // A second press during a shake would otherwise start the new one from a displaced line.
    statusTr->SetLocalPosition(statusPos);
    tweenerShake = Tween::Shake(statusTr, shakeTime, Vec3(shakeStrength, 0, 0));
}

void FarmEggShotGameWindow::HideNote() {
    statusTr->SetActive(false);
}

void FarmEggShotGameWindow::ShowTurnBanner(bool timed) {
    Util::SetText(txtBanner, "Your turn!");
    txtBannerTime->node().SetActive(timed);
    if (timed) Util::SetText(txtBannerTime, "{0} s to throw", static_cast<int>(limitTime));
    bannerLeft = bannerTime;
    txtBanner->node().SetActive(true);
    // OnFrame grows it from here to full size in 0.25 s and takes it away after 1.4 s.
    txtBanner->node().SetLocalScale(Vec3(0));
}

void FarmEggShotGameWindow::OnFrame() {
    if (bannerLeft > 0) {
        bannerLeft -= Clock::Delta();
        const float shown = bannerTime - bannerLeft;
        txtBanner->node().SetLocalScale(Vec3(std::min(shown / bannerPopTime, 1.f)));
        if (bannerLeft <= 0) txtBanner->node().SetActive(false);
    }
    if (guideTr->ActiveSelf()) {
        guideTime = std::fmod(guideTime + Clock::Delta(), guideLoop);
        MoveGuide();
    }
    // Everything below belongs to a timed turn; what must run on every frame goes above.
    if (!imgTimeFill->node().ActiveSelf()) return;
    curTime += Clock::Delta();
    const float left = limitTime - curTime;
    Tick();
    // The fraction of the current second: with 3.25 s left the fill is 0.25, so it empties once a
    // second.
    imgTimeFill->fill = left - std::trunc(left);
    if (left > 0) return;
    EggShotCtrl::Instance().fightView->PlayerFire();
    ShowNote(BattleNote::TimeUp);
}

}  // namespace EggShot
