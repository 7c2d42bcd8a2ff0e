/*
 * Opens the shop at the top with fresh rows, then moves it to the page that was asked for.
 * OpenWindow stores that page on the singleton first, and ScrollToPage reads it once the window is
 * open. Unlock and use messages refill both pages while the window listens.
 */
#include "windows/shop/shop_window.h"

#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/send.h"
#include "framework/time/co_delegator.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/shop/boost_view.h"
#include "windows/shop/shop_free_gift_panel.h"
#include "windows/shop/shop_group_view.h"
#include "windows/shop/time_warp_view.h"

namespace {

using TimeWarpGroup = ShopGroup<ItemType::TimeWarp, TimeWarpView>;
using BoostGroup = ShopGroup<ItemType::Boost, BoostView>;

}  // namespace

void ShopWindow::OpenWindow(ShopPageType page) {
    ZTAdMgr::Instance().HideBanner();
    Instance().pageType = page;
    WindowMgr::OpenWindow<ShopWindow>();
}

void ShopWindow::InitCtrl() {
    groupParent = At("Root/Scroll/groups");
    timeWarp = groupParent->At("TimeWarp").GetOrAdd<TimeWarpGroup>();
    boost = groupParent->At("Boost").GetOrAdd<BoostGroup>();
    shopFreeGiftPanel = groupParent->At("FreeGift").GetOrAdd<ShopFreeGiftPanel>();
}

void ShopWindow::OnPreOpen() {
    Get<ScrollView>("Root/Scroll").ScrollToTop();
    RefreshPages();
    shopFreeGiftPanel->Refresh();
}

void ShopWindow::OnOpen() {
    Send::SendMsg<SendType::ShowTopClose>(std::string("ShopWindow"));
    CoDelegator::StartTask(ScrollToPage());
}

void ShopWindow::InitMsg() {
    Listen<SendType::UnLockItemSuccess>(&ShopWindow::RefreshPages);
    Listen<SendType::UseItemChange>(&ShopWindow::RefreshPages);
}

void ShopWindow::RefreshPages() {
    timeWarp->RefreshList();
    boost->RefreshList();
}

Routine ShopWindow::ScrollToPage() {
    co_await EndOfFrame();
    // Without a wanted page the view stays at the top, where OnPreOpen put it.
    if (pageType == ShopPageType::None) co_return;
    Interface::UpdateLayout();  // new rows move the pages
    const Node& page = (pageType == ShopPageType::Boost ? boost : timeWarp)->node();
    // The distance from the top edge of the groups to the top edge of the page. With the groups'
    // top at 0, the page at y = -900 and its own top 100 above its origin, this is 0 + 900 - 100 =
    // 800.
    const float belowTop = groupParent->LocalRect().max.y - page.LocalPosition().y - page.LocalRect().max.y;
    ScrollView& scroll = Get<ScrollView>("Root/Scroll");
    // Capped so that a page near the end does not scroll past it: 800 with a largest offset of 600
    // gives 600.
    scroll.SetOffset({0, std::min(belowTop, scroll.MaxOffset().y)});
}
