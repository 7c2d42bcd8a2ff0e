#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"
#include "services/ads/ad_type.h"

/// The game's one door to advertisements and to its named analytics events.
class ZTAdMgr : public Singleton<ZTAdMgr> {
public:
    using Action = std::function<void()>;

    ZTAdMgr() { InitData(); }
    void Init();
    void OnUpdate();

    /// `doneCallBack` runs only when the reward is earned, some seconds later: capture handles, not what may be gone.
    void ShowRewardAD(ADType adType, Action doneCallBack);
    bool IsRewardADReady() const;

    /// `closeAction` runs when the advertisement closes, or at once when the spacing rule skips it. It never runs when
    /// none is loaded or the cool-down after opening the game is still on.
    void ShowInterstitialAD(const std::string& typeName, bool force = true, Action closeAction = {});
    bool IsInterADReady() const;
    bool CanShowInter() const { return IsInterADReady(); }
    bool IsInterADTimeReady() const;
    /// A full-screen advertisement is playing.
    bool inWatchAD() const;
    /// It takes the presses: one that came unasked leaves them, and the drag or swap that they begin, to the game for
    /// its first moments.
    bool AdTakesPresses() const;

    void ShowBannerAD();
    void HideBanner();
    /// Design units to keep clear at the bottom of the screen; 0 without a banner.
    float GetBannerHeight() const;
    bool IsBannerADReady() const;
    bool IsEnableBannerAd() const;

    /// A floor has been unlocked: rewarded advertisements are counted anew, under its number.
    void SendRewardADCount(int floorID);
    int FloorRewardADCount() const { return m_rewardADCount.Value(); }
    int ADLastFloor() const { return m_adLastFloor.Value(); }
    void SetADLastFloor(int floorID) { m_adLastFloor.SetValue(floorID); }

    static void TrackEvent(const std::string& eventName);

    ADType lastADType = ADType::None;

private:
    static constexpr float checkBannerTime = 5;  // seconds between attempts to show the banner

    /// Bound from the start, since the factories bring the last floor up to date before `Init`, and read again there.
    void InitData();
    void SuccessRewardAD();
    void FailedRewardAD() {}
    void OnInterClose();
    void OnBannerLoadEvent();
    void SetFloorRewardADCount(int count) { m_rewardADCount.SetValue(count); }

    ZTInt m_rewardADCount;  // since the last floor unlock
    ZTInt m_adLastFloor;
    Action interCloseAction;
    Action rewardDoneCallBack;
    bool showBanner = false;
    float bannerTime = 0;
};
