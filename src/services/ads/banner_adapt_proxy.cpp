/*
 * Places the node at its original position plus the current banner height, so repeated refreshes
 * never add up.
 */
#include "services/ads/banner_adapt_proxy.h"

#include "services/ads/zt_ad_mgr.h"

void BannerAdaptProxy::OnCreate() {
    defaultPos = node().AnchoredPosition();
    Listen<SendType::OnBannerShow>(&BannerAdaptProxy::RefreshBannerPos);
}

void BannerAdaptProxy::RefreshBannerPos() {
    node().SetAnchoredPosition(defaultPos + Vec2(0, ZTAdMgr::Instance().GetBannerHeight()));
}
