/*
 * Enters the component classes of these services in the registry; a new one must be added here
 * before templates can name it.
 */
#include "services/components.h"

#include "engine/scene/registry.h"
#include "services/ads/ad_icon_proxy.h"
#include "services/ads/banner_adapt_proxy.h"
#include "services/ads/reward_btn_proxy.h"
#include "services/device/connection_tip_window.h"
#include "services/device/notifications_mgr.h"
#include "services/device/rate_window.h"
#include "services/sdk/zt_sdk_bundle_behaviour.h"

void RegisterServicesComponents() {
    Registry::AddAll<ADIconProxy, BannerAdaptProxy, RewardBtnProxy>();
    Registry::AddAll<ConnectionTipWindow, NotificationsMgr, RateWindow>();
    // Qualified in full because this function stands outside that namespace.
    Registry::Add<Zentra::Bundles::Internal::ZTSDKBundleBehaviour>();
}
