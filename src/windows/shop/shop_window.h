#pragma once

#include "framework/ui/base_window_wrapper.h"

class ShopFreeGiftPanel;
class ShopGroupView;

/// The page that the shop scrolls to when it opens.
enum class ShopPageType { None = 0, TimeWarp = 2, Boost = 3 };

/// The free gift, the time warps and the boosts, on one long page. The top bar closes it.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
public:
    static void OpenWindow(ShopPageType page = ShopPageType::None);
    void OnCloseClick() { ClickAndClose(); }

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;

    void RefreshPages();
    Routine ScrollToPage();

    Handle<Node> groupParent;
    Handle<ShopGroupView> timeWarp, boost;
    Handle<ShopFreeGiftPanel> shopFreeGiftPanel;
    ShopPageType pageType = ShopPageType::None;
};
