#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/base_window_wrapper.h"
#include "minigames/egg_shot/windows/farm_egg_shot_hp_ui_view.h"

namespace EggShot {

/// What the battle's bottom line says: whose turn it is and, while the player aims, where the eggs would go.
enum class BattleNote { YourTurn, Guide, OnTarget, TooShort, OutOfRoom, TooFar, EggsAway, EnemyTurn, Wait };

/// Lies over a battle: both towers' hit points, the guide to aiming, the turn's timer and the bottom line.
class FarmEggShotGameWindow : public BaseWindowWrapper<FarmEggShotGameWindow> {
public:
    void ShowGuide(bool show);
    /// Starts it from the beginning. When it runs out, the volley fires by itself.
    void ShowTimeCounter(bool show);
    /// Says it on the bottom line; a press out of turn also shakes the line.
    void ShowNote(BattleNote note);
    void HideNote();
    /// "Your turn!" across the middle of the screen, for a moment.
    void ShowTurnBanner();
    void OnFrame() override;

private:
    static constexpr float limitTime = 5;
    static constexpr float bannerTime = 1.4f, bannerPopTime = 0.25f;
    static constexpr float shakeTime = 0.4f, shakeStrength = 14;  // pixels

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnHPChange() { RefreshHP(true); }
    void RefreshHP(bool anim);

    Handle<Node> guideTr, statusTr;
    Handle<Image> imgTimeFill;
    Handle<Label> txtTime, txtStatus, txtBanner;
    FarmEggShotHPUIView playerHP, enemyHP;
    float curTime = 0;
    float bannerLeft = 0;
    Vec3 statusPos{0};
    Tween tweenerShake;
};

}  // namespace EggShot
