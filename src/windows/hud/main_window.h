#pragma once

#include "framework/ui/base_window_wrapper.h"

class FlyRewardProxy;
class HudPanel;

/// The controls that lie over the factory. Each group of them is a `HudPanel`; the window itself keeps the bonus bubble
/// and the touch blocker.
class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    /// The side columns. They stay as they are while a portal is in view.
    void ShowTopPanel(bool show);
    static void OnWorldClick();
    /// Where the dock and the buttons on it end at the top, on screen with y up; 0 while the window is closed.
    static float DockTop();

    void OnFrame() override;

private:
    static constexpr float maxShowFlyTime = 60;  // seconds between bubbles
    static constexpr float maxMaskTime = 5;      // so that a forgotten blocker cannot lock the game

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    template <class Panel>
    void AddPanel(std::string_view path = {});
    void OnFactoryChange() { ShowTopPanel(true); }
    void ShowFarm(bool show);
    void ShowTouchMask(bool show);
    void UpdateFlyReward();

    std::vector<Handle<HudPanel>> panels;
    Handle<Node> rootPanel, topPanel, touchMaskTr, dockTr;
    Handle<FlyRewardProxy> flyReward;
    float curShowFlyTime = 0;
    float curMaskTime = 0;
};
