/*
 * Plays the real game and then reads its analytics log, to check which events get through, in
 * which order and under which names. Events are sent directly through the SDK bundle, or arise
 * from advertisements and passing minutes, while script lines start the game and move its clock.
 */
#include "framework/prelude.h"
#include "services/ads/zt_ad_mgr.h"
#include "services/analytics/firebase_mgr.h"
#include "services/sdk/sdk_bundle.h"
#include "services_test.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using Zentra::Bundles::Internal::Analytics::FirebaseMgr;
using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EarlyEventsWaitForTheServiceAndLeaveByKind) {
    FirebaseMgr::Instance().OnPaidEvent({});
    SDKBundle::TrackFirebaseCustomEvent("second", "hens", "3");
    SDKBundle::TrackFirebaseCustomEvent("first");
    SDKBundle::TrackFaceBookCustomEvent("social");
    EXPECT_EQ(AnalyticsLog(), "");
    Play("start");
    // The sending order was paid, second, first. The log has the plain event, then the one with a
    // value, then the paid one, so the kind of event decides the order and not the time it was
    // sent.
    EXPECT_THAT(AnalyticsLog(), ContainsRegex("custom first.*custom second hens=3.*custom ad_impression"));
    EXPECT_EQ(Reported("social custom social"), 1);
}

TEST_F(AnalyticsTest, EventsWaitingForTheServiceStopAtTheirLimit) {
    for (std::size_t i = 0; i < maxStoredEvents + 500; ++i) {
        SDKBundle::TrackFirebaseCustomEvent(fmt::format("early{}", i));
        SDKBundle::TrackFaceBookCustomEvent(fmt::format("early{}", i));
    }
    Play("start");
    // Both channels keep the first ones.
    EXPECT_EQ(Reported(fmt::format("custom early{}", maxStoredEvents - 1)), 2);
    // Names count from 0, so the event numbered maxStoredEvents is the first one turned away.
    EXPECT_EQ(Reported(fmt::format("custom early{}", maxStoredEvents)), 0);
}

TEST_F(AnalyticsTest, ValuesAndPropertiesBecomeEventNames) {
    SDKBundle::TrackCustomEvent("farm", EventProperties{{"hens", "3"}, {"cows", "1"}});
    SDKBundle::TrackCustomEvent("many", EventValues{"1", "2", "3", "4", "5"});
    // Five values are one too many and log an error, yet the event is still reported whole below.
    // Without this line the logged error would fail the test.
    Play("expect error \"More than  4 events count\"");
    for (const char* name : {"farm:hens:3", "farm:cows:1", "many:1:2:3:4:5"}) EXPECT_EQ(Reported(name), 1) << name;
}

TEST_F(AnalyticsTest, RevenueIsTotalledOnceItReachesACent) {
    Play("start");
    for (int shown = 0; shown < 3; ++shown) {
        // Checked before each ad, so two ads must leave the total unreported. The third brings it
        // to 0.012, and the stored sum then starts again at 0.
        EXPECT_THAT(AnalyticsLog(), Not(HasSubstr("Total_Revenue")));
        ZTAdMgr::Instance().ShowRewardAD(ADType::Spin, {});
        Play("ad finish");
    }
    EXPECT_THAT(AnalyticsLog(), HasSubstr("Total_Revenue value=0.012"));
    Play("expect pref AD_REVENUE_001 = 0");
}

TEST_F(AnalyticsTest, MinutesAreDetailedUpToFiftyAndABadDateCountsAsToday) {
    // February has no 31st, so the date cannot be read and the day count stays 0. In 121 seconds
    // two minutes pass, taking the count from 49 through 50 to 51, one on each side of the limit.
    Play(R"(
        set ZTSDK_COUNT_MINUTE_KEY int 49
        set ZTSDK_FIRST_TIME_KEY string "2/31/2020 12:00:00 AM"
        start
        wait 121
        expect pref ZTSDK_COUNT_DAY_KEY = 0
    )");
    EXPECT_EQ(Reported("minutes:50"), 1);
    EXPECT_EQ(Reported("minutes:51"), 0);
    EXPECT_EQ(Reported("minutes_thousand:51"), 1);
}

TEST_F(AnalyticsTest, MinutesStopAtThreeHundredAndDaysCountFromTheFirstDate) {
    // Two more minutes would make 301, but the count stays at 300. The 3 days hold only for the
    // fixed clock of the test game.
    Play(R"(
        set ZTSDK_COUNT_MINUTE_KEY int 299
        set ZTSDK_FIRST_TIME_KEY string "2/26/2027 12:00:00 AM"
        start
        wait 121
        expect pref ZTSDK_COUNT_MINUTE_KEY = 300
        expect pref ZTSDK_COUNT_DAY_KEY = 3
    )");
}

}  // namespace
