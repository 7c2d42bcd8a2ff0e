#pragma once

#include <functional>
#include <string>

#include "framework/core/scene_singleton.h"
#include "framework/save/zt_values.h"
#include "services/ads/wait_log_event.h"

namespace Zentra {

/// Spaces the interstitials, counts the advertisements shown, and hands rewards over to whoever asked for them.
class AdManager : public SceneSingleton<AdManager> {
public:
    using Action = std::function<void()>;

    /// Called once the question of consent is settled, whichever way.
    void Init();
    void OnFrame() override;

    void ShowInterstitialAD();
    bool IsInterstitialADReady() const;
    bool IsInterstitialCanShow() const;
    void ResetInterTime();

    void ShowRewardAD(const std::string& adName, Action done, Action failed);
    bool IsRewardADReady() const;

    void ShowBannerAD();
    void HideBannerAD();
    void DestoryannerAD();
    float GetBannerHeigh() const;
    bool IsBannerADReady() const;

    int RewardAdCount() const { return m_rewardAdCount.Value(); }
    int InterstitialAdCount() const { return m_intertitialAdCount.Value(); }
    /// Until the first start that kept the quiet time after opening.
    bool IsFirstOpen() const { return m_isFirstOpen.Value() == 1; }

    bool isReadyInterTime = false;  // the spacing interval has passed
    bool IsPlayingAD = false;

private:
    static constexpr float delayRewardTime = 0.1f;  // seconds
    static constexpr int adCountList[] = {1, 5, 10, 15, 20};

    void StartSpacing();
    void SetRewardAdCount(int count) { m_rewardAdCount.SetValue(count); }
    void SetInterstitialAdCount(int count) { m_intertitialAdCount.SetValue(count); }
    void SetIsFirstOpen(bool first) { m_isFirstOpen.SetValue(first ? 1 : -1); }
    void OnInterClose();
    void OnInterFailedToShow() { IsPlayingAD = false; }
    void OnRVRewardUser();
    void OnRVFailedToShow();
    void OnRVClose() { IsPlayingAD = false; }
    static void LogAdCount(const char* kind, int count);

    float curInterTime = 0;
    float interIntervalTime = 0;
    float cutdownOpenTime = 0;  // seconds left of the quiet time after the game opened

    std::string AdName;
    Action rewardDoneCallBack;
    Action rewardFailedCallBack;

    WaitLogEvent interLogEvent{WaitLogEvent::RequestType::Inter};
    WaitLogEvent rewardLogEvent{WaitLogEvent::RequestType::Reward};
    ZTInt m_rewardAdCount;
    ZTInt m_intertitialAdCount;
    ZTInt m_isFirstOpen;  // 1 (or none stored): yes; -1: no
};

}  // namespace Zentra
