/*
 * Checks the rating prompt, the connection watchdog, the reminders and the play time count in a
 * running game. Saved values are seeded before the start, the script moves time and the network,
 * and the results are read from windows, saved values and the local platform, which records review
 * requests and scheduled notifications instead of showing them.
 */
#include "economy/factories/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/reborn_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "services/analytics/time_count_ctrl.h"
#include "services/device/notifications_mgr.h"
#include "services/device/rate_mgr.h"
#include "services_test.h"

namespace {

using DeviceServicesTest = ServicesTest;

TEST_F(DeviceServicesTest, TheRatingPromptComesAtItsLevelAndNotAfterAReborn) {
    Play("set 1_Floor_1 int 14\n start");
    const RateMgr& rating = RateMgr::Instance();
    // Neither level 14 on the first floor nor level 15 on the second may open the prompt: it takes
    // both the floor and the level.
    rating.ShowRateWindow(1, 14);
    rating.ShowRateWindow(2, 15);
    Play("expect hidden Win_RateWindow");

    // Takes the floor from 14 to 15, which brings the prompt up without a call from the test.
    FactoryMgr::Instance().GetFloorInfo(1)->Upgrade(true);
    Play("wait 0.5\n tap Win_RateWindow/Root/BG/btnNo\n until hidden Win_RateWindow 1");
    EXPECT_EQ(platform::Local().review.requests, 0);
    // A refusal does not use the prompt up, so the same level can ask again. Only the yes leads to
    // a review request.
    rating.ShowRateWindow(1, 15);
    Play("wait 0.5\n tap Win_RateWindow/Root/BG/btnYes\n until hidden Win_RateWindow 1");
    EXPECT_EQ(platform::Local().review.requests, 1);

    // The same call opened the window a moment ago, so the reborn count is the one thing that
    // keeps it hidden now.
    RebornMgr::Instance().SetRebornCount(1);
    rating.ShowRateWindow(1, 15);
    Play("expect hidden Win_RateWindow");
}

TEST_F(DeviceServicesTest, TheWatchdogStartsWithTheSecondFloorAndCountsAnyTwoMisses) {
    Play("set 1_Floor_1 int 1\n start");
    JsonMgr::Instance().jsonInfo.check_internet = false;
    // In 125 seconds offline two checks would have missed, but with one floor open nobody is
    // counting.
    Play("service network down\n wait 125\n expect hidden Win_ConnectionTipWindow");

    // The level is set before the message goes out, so that a listener already finds the second
    // floor open.
    FactoryMgr::Instance().GetFloorInfo(2)->SetLv(1);
    Send::SendMsg<SendType::FloorUnlock>();
    // Checks come once a minute. The one at 60 seconds misses, the one at 120 succeeds and the one
    // at 180 misses, so the window comes after two misses that are not in a row. Closing the tip
    // while offline leaves the window standing; closing it once online takes the window away.
    Play(R"(
        wait 61
        service network up
        wait 60
        service network down
        wait 55
        expect hidden Win_ConnectionTipWindow
        until visible Win_ConnectionTipWindow 6
        wait 0.5
        tap Win_ConnectionTipWindow/btnTip
        tap Win_ConnectionTipWindow/Tip/bg/btnClose
        expect hidden Win_ConnectionTipWindow/Tip
        tap Win_ConnectionTipWindow/btnTip
        service network up
        tap Win_ConnectionTipWindow/Tip/bg/btnClose
        until hidden Win_ConnectionTipWindow 1

        # Five checks online end the watch.
        wait 301
        service network down
        wait 125
        expect hidden Win_ConnectionTipWindow
    )");
}

TEST_F(DeviceServicesTest, RemindersGoToTheGamesChannel) {
    Play("start");
    // A reference to the live collection, so it shows the reminder being added and later removed.
    const auto& scheduled = platform::Local().notifications.Scheduled();
    const DateTime tomorrow = Clock::Local().AddDays(1);
    NotificationsMgr::SendNotification("", "Eggs!", tomorrow, 5);
    EXPECT_EQ(scheduled.at(5).channel, "game_channel_0");
    EXPECT_EQ(scheduled.at(5).deliveryTime, tomorrow.ToUnix());
    NotificationsMgr::CleanNotification();
    EXPECT_TRUE(scheduled.empty());
}

TEST_F(DeviceServicesTest, AnOldPhoneGetsNoReminders) {
    platform::Local().device.SetApiLevel(20);
    Play("start");
    // The same kind of call as in the test above, but at API level 20 it schedules nothing.
    NotificationsMgr::SendNotification("", "Eggs!", Clock::Local().AddDays(1));
    EXPECT_TRUE(platform::Local().notifications.Scheduled().empty());
}

TEST_F(DeviceServicesTest, PlayTimeCountsMinutesAndCatchesUpOneDayACheck) {
    struct Listener : Tracked {
        // Adds 1 for a play time message and 0 for any other mission type.
        void OnMissionValue(MissionType type) { minutes += type == MissionType::PlayTime; }
        int minutes = 0;
    } listener;
    // Ten days have gone by but only one is counted. The check at the start makes it 2, and the
    // two checks in the next 121 seconds make it 4, instead of one jump to 10. The minutes go from
    // 7 to 9.
    Play(Format("set FirstGameDate string {0}\n set CountMinute int 7\n set LimitDay int 1\n set 1_Floor_1 int 1",
                Clock::Utc().AddDays(-10).ToUnix()));
    Play("start\n expect pref LimitDay = 2");
    Send::RegisterMsg<SendType::MissionValueAdd>(&listener, &Listener::OnMissionValue);
    Play("wait 121\n expect pref CountMinute = 9\n expect pref LimitDay = 4");
    EXPECT_EQ(listener.minutes, 2);
}

TEST_F(DeviceServicesTest, ADamagedFirstDateIsNowAndADamagedCountNone) {
    Play("set FirstGameDate string eggs\n set CountMinute int -3\n set LimitDay int 0\n start\n wait 0.5");
    const TimeCountCtrl& played = TimeCountCtrl::Instance();
    // Time has moved on by half a second and the date is stored in whole seconds, so the two may
    // differ slightly.
    EXPECT_NEAR(double(played.FirstGameDate()), double(Clock::Utc().ToUnix()), 2);
    Play(Format("expect pref FirstGameDate = {0}\n expect pref CountMinute = 0\n expect pref LimitDay = 0",
                played.FirstGameDate()));
}

}  // namespace
