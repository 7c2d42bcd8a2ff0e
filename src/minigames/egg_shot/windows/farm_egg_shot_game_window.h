#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/base_window_wrapper.h"
#include "minigames/egg_shot/windows/farm_egg_shot_hp_ui_view.h"

namespace EggShot {

/// What the battle's bottom line says: whose turn it is and, while the player aims, where the eggs would go.
enum class BattleNote {
    YourTurn,
    Guide,
    OnTarget,
    TooShort,
    Blocked,
    BlockedLow,
    OutOfRoom,
    TooFar,
    EggsAway,
    TimeUp,
    EnemyTurn,
    Wait,
    LetGoFirst
};

/// Lies over a battle: both towers' hit points, the guide to aiming, the turn's timer and the bottom line.
class FarmEggShotGameWindow : public BaseWindowWrapper<FarmEggShotGameWindow> {
public:
    /// The hand shows a pull from where a finger has room for one that reaches the back row.
    void ShowGuide(bool show, Vec2 pull);  // pull: the stroke the hand shows, in pixels
    /// Starts it from the beginning. When it runs out, the volley fires by itself.
    void ShowTimeCounter(bool show);
    /// Says it on the bottom line; a press out of turn also shakes the line.
    /// How far from the screen's left edge, in pixels, the hand's pull starts.
    float GuideStartX() const;
    void ShowNote(BattleNote note);
    void HideNote();
    /// "Your turn!" across the middle of the screen, for a moment; on a timed turn, with the time to throw.
    void ShowTurnBanner(bool timed);
    void OnFrame() override;

private:
    static constexpr float limitTime = 5;
    static constexpr float bannerTime = 1.4f, bannerPopTime = 0.25f;
    static constexpr float shakeTime = 0.4f, shakeStrength = 14;  // pixels
    static constexpr float tickPop = 1.35f, tickTime = 0.3f;      // each second of the countdown swells, then settles
    static constexpr int hurrySeconds = 2;                        // the last ones are red
    static constexpr float guideLoop = 2, guideRest = 0.3f, guideMove = 1;  // seconds of the hand's pull
    static constexpr float guideFadeIn = 0.2f, guideFadeOut = 1.6f, guideFade = 0.3f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnHPChange() { RefreshHP(true); }
    void RefreshHP(bool anim);
    void LayGuide(Vec2 pull);
    void MoveGuide();
    void Tick();
    int SecondsLeft() const;

    Handle<Node> guideTr, guidePull, statusTr;
    std::vector<Handle<Node>> guideSteps;
    Handle<Image> imgTimeFill, guideHand;
    Handle<Label> txtTime, txtStatus, txtBanner, txtBannerTime;
    FarmEggShotHPUIView playerHP, enemyHP;
    float curTime = 0;
    float bannerLeft = 0;
    float guideTime = 0;
    Vec2 guideSpan{0};  // the hand's pull, in the window's units
    int shownSeconds = 0;
    BattleNote curNote = BattleNote::YourTurn;
    Vec3 statusPos{0};
    Tween tweenerShake, tweenerTick;
};

}  // namespace EggShot
