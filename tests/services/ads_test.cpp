/*
 * Tests the advertisement manager from the game's side: rewarded cards, interstitials and their
 * cool-downs, the banner, and the consent question that comes before them. A test writes its
 * settings and saved values first, because they have to be in place when the start line runs, then
 * asks the manager for a card and moves time on with script waits. Outcomes are read from the
 * callbacks' counters, the saved values, the reported events and the card on screen.
 */
#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "framework/config/json_mgr.h"
#include "framework/ui/window_mgr.h"
#include "services/ads/banner_adapt_proxy.h"
#include "services/ads/zt_ad_mgr.h"
#include "services_test.h"

namespace {

class AdsTest : public ServicesTest {
protected:
    void AskForReward() {
        ads.ShowRewardAD(ADType::Spin, [this] { ++rewards; });
    }
    /// True when a card came up.
    bool AskForInterstitial(bool force = true) {
        // The callback counts requests that have ended, which is not the same as cards shown: a
        // request held back by the spacing runs it too.
        ads.ShowInterstitialAD("Reborn", force, [this] { ++closes; });
        return Ads().Showing().has_value();
    }

    ZTAdMgr& ads = ZTAdMgr::Instance();
    int rewards = 0;
    int closes = 0;
};

TEST_F(AdsTest, OnlyAnAdvertisementWatchedToItsEndPays) {
    Play("start");
    // The floor given here comes back in the event's name, padded to four digits as 0007.
    ads.SendRewardADCount(7);
    AskForReward();
    EXPECT_TRUE(ads.inWatchAD());
    // Closing the card after one second ends the watch without a reward, and the later wait shows
    // that none arrives late.
    Play("wait 1\n tap AdCard/Card/btnClose\n wait 5\n expect hidden AdCard");
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads.inWatchAD());

    AskForReward();
    // The card leaves by itself after about three seconds, but the reward follows a moment later:
    // nothing at 3.02 seconds, paid by 3.17. The count of 1 also shows that the abandoned card was
    // not counted.
    Play("until visible AdCard\n wait 3.02");
    EXPECT_FALSE(Ads().Showing());
    EXPECT_EQ(rewards, 0);
    Play("wait 0.15\n expect pref PLAYER_AD_COUNT = 1\n expect pref FloorRewardADCount = 1");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Reported("Floor_RewardAD_Event:0007"), 1);
    EXPECT_EQ(Reported("ad_aa_Total_Event:ad_Spin_Reward_Done"), 1);
    EXPECT_EQ(Reported("ad_Reward_Count_1"), 3);
}

TEST_F(AdsTest, DamagedCountsAreReadAsNoneAndTheLastFloorStartsAtTheFirst) {
    // Negative counts are taken as 0, so one reward makes each 1; adding to the stored -4 would
    // have given -3. No floor is sent here, and the event falls back to 0001.
    Play("set PLAYER_AD_COUNT int -4\n set FloorRewardADCount int -2\n set 1_Floor_1 int 1\n start");
    AskForReward();
    Play("until visible AdCard\n wait 3.2\n expect pref PLAYER_AD_COUNT = 1\n expect pref FloorRewardADCount = 1");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Reported("Floor_RewardAD_Event:0001"), 1);
    EXPECT_EQ(Reported("ad_Reward_Count_1"), 3);
}

TEST_F(AdsTest, FailedLoadsBackOffAndAMissIsReportedOnceInAWhile) {
    Play("service ads down\n start");
    // Both requests miss, but only one miss is reported.
    AskForReward();
    AskForReward();
    Play("wait 0.3\n expect text Win_MsgTipWindow \"AD not ready\"");
    EXPECT_EQ(Reported("ad_Total_Reward_Not_Load"), 1);

    // Requests go out at 0, 2, 6, 14, 30, 62, 126 and 190 seconds.
    Play(Format("wait {0}", 188 - Clock::Time()));
    EXPECT_EQ(Reported("ad_Total_Reward_Request"), 7);
    Play("service ads up\n wait 3");
    EXPECT_TRUE(ads.IsRewardADReady());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, AForcedRequestNeitherBreaksNorFreezesTheOpeningCoolDown) {
    UseSettings(R"(firstOpenInterstitialIntervalTime="20" OpenInterstitialIntervalTime="5")");
    // The first-open mark is already saved as -1 after 10 seconds, yet the 20-second wait of this
    // session still holds. The refused request neither runs its callback nor restarts the
    // countdown, so the card comes 10 seconds later.
    Play("start\n wait 10\n expect pref AD_IS_FIRST_OPEN = -1");
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(closes, 0);
    Play("wait 10");
    EXPECT_TRUE(AskForInterstitial());
    Play("ad close\n expect pref PLAYER_INTERSTITIAL_AD_COUNT = 1");
    EXPECT_EQ(closes, 1);
}

TEST_F(AdsTest, SpacingHoldsBackUnforcedRequestsAndWithTheSwitchAllOfThem) {
    UseSettings(R"(OpenInterstitialIntervalTime="5")");
    Play("set AD_IS_FIRST_OPEN int -1\n start\n wait 5");
    ASSERT_TRUE(AskForInterstitial());
    Play("ad close");
    // Refused for coming too soon after the last card, but the callback still runs so that the
    // caller can go on: one close plus one refusal makes 2. A forced request passes at the same
    // moment.
    EXPECT_FALSE(AskForInterstitial(false));
    EXPECT_EQ(closes, 2);
    ASSERT_TRUE(AskForInterstitial());
    Play("ad finish");

    // With this switch on, force no longer gets round the spacing: a request is refused after 14
    // seconds and granted after 15.
    JsonMgr::Instance().jsonInfo.interad_cd_enable = true;
    Play("wait 14");
    EXPECT_FALSE(AskForInterstitial());
    Play("wait 1");
    EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdsTest, AnInterstitialStaysUntilThePlayerClosesIt) {
    UseSettings(R"(OpenInterstitialIntervalTime="5")");
    Play("set AD_IS_FIRST_OPEN int -1\n start\n wait 5");
    ASSERT_TRUE(AskForInterstitial());
    // Unlike a rewarded card, this one does not leave when its timer is done, and the callback
    // waits for the player's tap.
    Play("wait 30\n expect visible AdCard/Card/Timer/Done\n expect hidden AdCard/Card/Timer/Text");
    EXPECT_TRUE(ads.inWatchAD());
    EXPECT_EQ(closes, 0);
    Play("tap AdCard/Card/btnClose\n wait 0.5\n expect hidden AdCard");
    EXPECT_FALSE(ads.inWatchAD());
    EXPECT_EQ(closes, 1);
}

// Claiming an award asks for an advertisement, whose close button lies about where the awards' own is: the player's
// next tap, meant for the awards, would close the card before it was seen and leave the awards open, as if ignored.
TEST_F(AdsTest, ACardIsNotClosedByATapThatCameAsItAppeared) {
    UseSettings(R"(OpenInterstitialIntervalTime="5")");
    Play(R"(
        set AD_IS_FIRST_OPEN int -1
        set 100_WorldUnlock int 1
        set FeaturesOpenID int 11
        set AchievementCurValue_1 int 1000
        set AchievementCurValue_2 int 20000
        start
        wait 5
        tap BtnAchievement
        wait 0.5
        tap btnGet
        wait 0.5
    )");
    // Taken while the awards window is open, since the same spot is tapped later when the card
    // lies over it. The interface counts y from the bottom and a script tap from the top, hence
    // the subtraction from the screen's height.
    const Vec2 centre = Interface::ScreenCentre(Find("Win_AchievementWindow/Root/BG/btnClose")).value();
    const std::string awardsClose = Format("tap {0},{1}", centre.x, Screen::Size().y - centre.y);
    // Tapped 0.2 seconds after the claim, while the card is still arriving: the tap must not close
    // it. Once the card is gone, the same tap closes the awards, which proves that the spot was
    // right.
    Play("tap Complete/btnOK\nwait 0.2\nexpect visible AdCard/Card\n" + awardsClose +
         "\nwait 0.5\nexpect visible AdCard/Card");
    EXPECT_TRUE(ads.inWatchAD());
    Play("tap AdCard/Card/btnClose\nwait 0.5\nexpect hidden AdCard\n" + awardsClose +
         "\nuntil hidden Win_AchievementWindow 1");

    // A tap planned before the card came, landing once it is in: the card's own close button is elsewhere, so the
    // card stays in sight and the player sees what took the tap.
    // That last tap, with the awards already gone, opened the wheel beneath.
    WindowMgr::CloseWindow("SpinWindow");
    Play("wait 5");
    Play(R"(
        tap BtnAchievement
        wait 0.5
        tap btnGet
        wait 0.5
        tap Complete/btnOK
        wait 1.1
    )");
    Play(awardsClose + "\nwait 0.5\nexpect visible AdCard/Card");
    EXPECT_TRUE(ads.inWatchAD());
}

TEST_F(AdsTest, TheBannerLiftsWhatAdaptsToItAndComesBack) {
    UseSettings(R"(enableBanner="true")");
    Play("start\n expect visible ServiceOverlay/Banner");
    Node& bar = Scene::Create("Bar");
    bar.SetAnchoredPosition({0, 120});
    // The banner is already up, so the proxy lifts the bar by 100 as soon as it is added, from 120
    // to 220. Hiding must restore exactly 120, and the banner's return within about five seconds,
    // with no call to show it, must lift the bar again.
    bar.Add<BannerAdaptProxy>();
    EXPECT_EQ(bar.AnchoredPosition().y, 220);

    ads.HideBanner();
    Play("wait 0.1\n expect hidden ServiceOverlay/Banner");
    EXPECT_EQ(bar.AnchoredPosition().y, 120);
    Play("until visible ServiceOverlay/Banner 5.1");
    EXPECT_EQ(bar.AnchoredPosition().y, 220);
}

/// A way for the question of consent to end.
struct ConsentCase {
    const char* name;
    bool developerMode;
    const char* script;
    bool consented;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConsentCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const ConsentCase& outcome, std::ostream* out) {
    *out << outcome.name;
}

class ConsentTest : public ServicesTest, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, AdvertisementsStartWithTheRealOutcome) {
    UseSettings(Format(R"(enableDevMode="{0}")", GetParam().developerMode ? "true" : "false"));
    // Comparing with a std::string compares the text; two plain char pointers would be compared by
    // address.
    if (GetParam().name == std::string("Failed")) platform::SetServiceWorking("consent", false);
    Play("start");
    // In developer mode the form is waiting for an answer, and advertisements must not be set up
    // until the script gives one. In the other cases the outcome is known without the player.
    EXPECT_EQ(Ads().Setup().has_value(), !GetParam().developerMode);
    Play(GetParam().script);
    Play("wait 0.2\n expect hidden ConsentForm");
    EXPECT_TRUE(ZTAdMgr::Instance().IsRewardADReady());
    // Refusal and failure both count as no consent, yet advertisements still load in either case.
    EXPECT_EQ(Ads().Setup().value().hasUserConsent, GetParam().consented);
}

// The name of each case becomes part of its test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConsentTest,
    testing::Values(ConsentCase{"NotRequired", false, "", true}, ConsentCase{"Agreed", true, "tap btnAgree", true},
                    ConsentCase{"Refused", true, "tap btnRefuse", false},
                    ConsentCase{"Failed", false, "expect error \"Failed to gather consent\"", false}),
    [](const auto& test) { return test.param.name; });

TEST_F(AdsTest, WithoutSettingsTheGamePlaysOnWithoutServices) {
    WriteAsset("SDKBundle/Settings.xml", "<broken");
    Play(R"(
        expect error "Can't find ZTSDKBundle Settings file."
        expect error Settings.xml
        start
        wait 6
    )");
    EXPECT_FALSE(Ads().Setup());
    EXPECT_FALSE(ads.IsEnableBannerAd());
    // Even a forced request brings up no card, because the advertisements were never set up.
    EXPECT_FALSE(AskForInterstitial());
}

}  // namespace
