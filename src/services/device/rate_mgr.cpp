/*
 * Opens the rating prompt while no reborn has happened, and forwards the review request.
 */
#include "services/device/rate_mgr.h"

#include "economy/reborn_mgr.h"
#include "framework/ui/window_mgr.h"
#include "platform/platform.h"
#include "platform/review_service.h"
#include "services/device/rate_window.h"

void RateMgr::ShowRateWindow(int floorID, int lv) const {
    if (RebornMgr::Instance().RebornCount() > 0) return;
    const auto found = floorLvDic.find(floorID);
    // The level must match exactly: with {1, 15}, floor 1 opens it at 15, not 16.
    if (found != floorLvDic.end() && found->second == lv) WindowMgr::OpenWindow<RateWindow>();
}

void RateMgr::ShowRate() const {
    platform::Review().RequestReview();
}
