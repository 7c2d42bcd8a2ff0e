#pragma once

#include "egg_match/prelude.h"
#include "framework/core/subscriptions.h"

namespace egg_match {

/// The play screen. It is part of the match-3 scene and lasts as long as one level, unlike the game's other windows.
class Match3GameWindow : public Component, public Subscriptions {
public:
    void OnCreate() override;
    void OnFrame() override;

    void RefreshGold();
    void ShowMask(bool show) const;

private:
    static constexpr float interTime = 3;  // seconds of warning before the idle advertisement

    void InitMsg();
    void OnLevelLoaded();
    void RefreshDiamond();
    void RefreshLife();
    void AddEggMatchGold(double income, Vec3 interfacePosition);
    void FlyCoinAction(double value);
    void ShowEggMatchInterCD(bool show);
    void OnExitClick();
    void OnTipClick();

    Handle<Label> txtLimitTitle, txtGold, txtDiamond, txtTime, txtLife;
    Handle<Image> imgGold, imgTime;
    float curTime = 0;
};

}  // namespace egg_match
