/*
 * Starts the service bundle once, from the first root-level component that finds its settings, and
 * destroys the node of a later one. The component that started also tells analytics when focus
 * returns, and can show a frame rate.
 */
#include "services/sdk/zt_sdk_bundle_behaviour.h"

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/tracking.h"
#include "services/analytics/zt_sdk_time.h"
#include "services/device/consent_mgr.h"
#include "services/sdk/sdk_bundle.h"
#include "services/sdk/zt_co_delegator.h"

namespace Zentra::Bundles::Internal {

using Analytics::AnalyticsManager;

void ZTSDKBundleBehaviour::OnCreate() {
    if (node().Parent() != &Scene::Root()) {
        Log::Error("ZTSDKBundle prefab HAS to be at the ROOT level!");
        return;
    }
    if (!SDKBundleSettings::Load()) {
        Log::Error("Can't find ZTSDKBundle Settings file.");
        return;
    }
    if (_instance) {
        node().Destroy();
        return;
    }

    // Claimed only after the checks, so a component that failed one does not block a later one
    // that passes.
    _instance = this;
    node().Add<ZTCoDelegator>();
    node().Add<ZTSDKTime>();
    if (SDKBundle::Settings().enableFPS)
        fpsText = Scene::Instantiate("SDKBundle/FrameRate", node())->Get<Label>("Text");
    StartServices();
}

void ZTSDKBundleBehaviour::StartServices() {
    // The tracking request goes before analytics starts, and InstantiateGameAnalytics waits until
    // the consent manager's Init has been called.
    Tracking::TryRequestTracking();
    ZTLog::Initialize(ZTLogLevel);
    ZTLog::Log(TAG, "Initializing Analytics");
    AnalyticsManager::Initialize();
    ZTLog::Log(TAG, "Initializing GDPR");
    GDPR::ConsentMgr::Instance().Init();
    AnalyticsManager::InstantiateGameAnalytics();
}

void ZTSDKBundleBehaviour::OnFrame() {
    if (!fpsText) return;
    curTime += Clock::Delta();
    if (curTime < 1) return;
    curTime = 0;
    // The rate of this one frame, not an average since the last update: a frame of 0.02 seconds
    // gives 50.
    fpsText->SetText("FPS: " + NumberText(1 / Clock::RealDelta(), "0"));
}

void ZTSDKBundleBehaviour::OnFocus(bool focused) {
    if (focused && _instance == this) AnalyticsManager::OnApplicationResume();
}

}  // namespace Zentra::Bundles::Internal
