/*
 * Keeps a row for each bonus, shows or hides it when a message says so, and rewrites the times at
 * intervals. The handlers dereference what the lookup finds, so InitCtrl has to add the rows
 * before a message arrives.
 */
#include "windows/hud/panels/time_progress_panel.h"

#include <algorithm>

void TimeProgressPanel::InitCtrl() {
    viewList.emplace_back(At("AutoCollect"), FlyRewardType::AutoCollect);
    viewList.emplace_back(At("Boost"), FlyRewardType::Boost);
}

void TimeProgressPanel::InitMsg() {
    Listen<SendType::AutoCollectOpen>(&TimeProgressPanel::AutoCollectOpen);
    Listen<SendType::SpeedBoostOpen>(&TimeProgressPanel::SpeedBoostOpen);
    // Both boost messages drive the same row.
    Listen<SendType::MGBoostOpen>(&TimeProgressPanel::SpeedBoostOpen);
}

void TimeProgressPanel::OnFrame() {
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    // Starting again from zero drops the overshoot, so two timed refreshes are at least a second
    // apart.
    curTime = 0;
    for (TimeProgressView& view : viewList) view.Refresh();
}

void TimeProgressPanel::AutoCollectOpen(bool running) {
    GetTimerView(FlyRewardType::AutoCollect)->Show(running);
    RefreshHeight();
}

void TimeProgressPanel::SpeedBoostOpen(bool running) {
    GetTimerView(FlyRewardType::Boost)->Show(running);
    RefreshHeight();
}

TimeProgressView* TimeProgressPanel::GetTimerView(FlyRewardType type) {
    const auto view = std::ranges::find(viewList, type, &TimeProgressView::type);
    return view == viewList.end() ? nullptr : &*view;
}

void TimeProgressPanel::RefreshHeight() {
    SetCellCount(std::ranges::count(viewList, true, &TimeProgressView::isShow));
}
