#pragma once

#include "windows/hud/panels/column_panel.h"
#include "windows/hud/panels/time_progress_view.h"

/// The timers of auto-collect and of the speed boost. Its template is "kit/bonus_timers".
class TimeProgressPanel : public ColumnPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshHeight(); }
    void InitMsg() override;
    void OnFrame() override;

    void AutoCollectOpen(bool running);
    void SpeedBoostOpen(bool running);
    TimeProgressView* GetTimerView(FlyRewardType type);

private:
    static constexpr float refreshTime = 1;

    void RefreshHeight();

    std::vector<TimeProgressView> viewList;
    float curTime = 0;
};
