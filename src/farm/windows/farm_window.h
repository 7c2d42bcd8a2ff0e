#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/ui/base_window_wrapper.h"

/// The farm's own controls: the farmers, the task on offer, and the ways into the side games.
class FarmWindow : public BaseWindowWrapper<FarmWindow> {
public:
    /// What the shown buttons draw over the farm, each with its badge and hand, on screen.
    std::vector<Rect> Covers() const;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshTip();
    void RefreshGoldEggFactoryBtn();
    void RefreshEggShotBtn();
    void FarmTaskRefresh(bool hasTask);
    void OnShowFarm(bool show);
    void OnFarmerClick();
    void OnTaskClick();
    void OnGoldEggClick();
    void OnEggShotClick();

    Handle<Button> btnFarmer, btnTask, btnGoldEgg, btnEggShot;
    Handle<Node> farmerTip, goldEggTip, eggShotTip;
    Handle<Label> txtFramerTip;
};
