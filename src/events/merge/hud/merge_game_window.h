/*
 * Declares the window that holds the factory's buttons, panels and bonus bubble, and the state it
 * keeps between frames.
 */
#pragma once

#include <deque>

#include "events/merge/hud/animal_btn_view.h"
#include "framework/ui/base_window_wrapper.h"

class FlyRewardProxy;
class HudPanel;

namespace MergeGame {

enum class GuideType;

/// The controls that lie over the merge factory.
class MergeGameWindow : public BaseWindowWrapper<MergeGameWindow> {
public:
    void OnFrame() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshBtn();
    void RefreshNewFloorTip();
    static bool CheckLastLockCanUnlock();
    void ShowGuide(GuideType type);
    void OnCloseClick();
    void OnNewFloorClick();

    Handle<Button> btnClose, btnNewFloor;
    // Each view gives a click listener its own address, and a deque leaves its elements in place
    // as it grows.
    std::deque<AnimalBtnView> btnViewList;
    std::vector<Handle<HudPanel>> panels;
    Handle<FlyRewardProxy> flyReward;
    float curShowFlyTime = 0;
    // What RefreshNewFloorTip last saw.
    bool cameraClosest = false;
};

}  // namespace MergeGame
