#include "services/ads/banner_adapt_proxy.h"

#include "framework/core/send.h"
#include "services/ads/zt_ad_mgr.h"

void BannerAdaptProxy::OnCreate() {
    defaultPos = node().AnchoredPosition();
    Send::RegisterMsg<SendType::OnBannerShow>(this, &BannerAdaptProxy::RefreshBannerPos);
}

void BannerAdaptProxy::OnDestroy() {
    Send::UnregisterMsg<SendType::OnBannerShow>(this, &BannerAdaptProxy::RefreshBannerPos);
}

void BannerAdaptProxy::RefreshBannerPos() {
    node().SetAnchoredPosition(defaultPos + Vec2(0, ZTAdMgr::Instance().GetBannerHeight()));
}
