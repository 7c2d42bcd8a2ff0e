#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "minigames/egg_shot/windows/farm_egg_shot_hp_ui_view.h"

namespace EggShot {

/// Lies over a battle: both towers' hit points, the guide to aiming and the turn's timer.
class FarmEggShotGameWindow : public BaseWindowWrapper<FarmEggShotGameWindow> {
public:
    void ShowGuide(bool show);
    /// Starts it from the beginning. When it runs out, the volley fires by itself.
    void ShowTimeCounter(bool show);
    void OnFrame() override;

private:
    static constexpr float limitTime = 5;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnHPChange() { RefreshHP(true); }
    void RefreshHP(bool anim);

    Handle<Node> guideTr;
    Handle<Image> imgTimeFill;
    Handle<Label> txtTime;
    FarmEggShotHPUIView playerHP, enemyHP;
    float curTime = 0;
};

}  // namespace EggShot
