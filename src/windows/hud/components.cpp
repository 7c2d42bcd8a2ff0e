/*
 * Hands nine component types to `Registry::AddAll` in two calls; a further type for this group
 * goes into one of the two lists, and its header among the includes above.
 */
#include "windows/hud/components.h"

#include "engine/scene/registry.h"
#include "windows/hud/fly_reward_window.h"
#include "windows/hud/main_window.h"
#include "windows/hud/panels/side_column_fit.h"
#include "windows/hud/top_data_window.h"
#include "windows/offline/offline_window.h"
#include "windows/tips/gold_item_window.h"
#include "windows/tips/tip_gift_window.h"
#include "windows/tips/tip_guide_window.h"
#include "windows/tips/tip_news_window.h"

void RegisterHudComponents() {
    Registry::AddAll<MainWindow, TopDataWindow, SideColumnFit, FlyRewardWindow, OfflineWindow>();
    Registry::AddAll<TipGuideWindow, TipNewsWindow, TipGiftWindow, GoldItemWindow>();
}
