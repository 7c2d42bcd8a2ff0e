#pragma once

#include "egg_match/level/m3_types.h"
#include "framework/ui/base_window_wrapper.h"

namespace egg_match {
class LevelManager;
}

/// Sells three of a boost, for diamonds or for an advertisement. The level stands still meanwhile.
class Match3GameItemWindow : public BaseWindowWrapper<Match3GameItemWindow> {
public:
    using Action = std::function<void(egg_match::M3BoostType)>;

    void OpenWindow(egg_match::M3BoostType type, Action callback);

private:
    static constexpr int diamondCost = 20;

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void OnClose() override;
    void InitMsg() override;

    void Refresh();
    void DiamondChange();
    static bool CanBuy();
    void OnGetClick();
    void OnAdClick();
    void SuccessAD();

    Handle<Image> imgIcon, imgUnactive;
    Handle<Label> txtNum, txtDesc, txtCost;

    egg_match::M3BoostType curBoostType = egg_match::M3BoostType::None;
    Action action;
    Handle<egg_match::LevelManager> paused;  // the level may be gone by the time the window has faded
};
