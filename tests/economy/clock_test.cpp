#include "economy/boosts/boost_mgr.h"
#include "economy/boosts/boost_timer.h"
#include "economy/shop/shop_mgr.h"
#include "events/merge/merge_game_mgr.h"
#include "minigames/parkour/parkour_game_ctrl.h"
#include "support/game_test.h"

using ClockTest = GameTest;

// Each timer counts from a stamp of the past. With the clock set a year back, that stamp lies in the future, and the
// wait would have lasted the year, or the boost run for it.
TEST_F(ClockTest, AClockSetBackLeavesNoTimerLongerThanItsOwnLength) {
    constexpr std::int64_t now = 1803902400, today = 1803859200, year = std::int64_t{365} * 24 * 3600;
    constexpr std::int64_t boostLeft = 600;
    Play(fmt::format(R"(
        set 100_WorldUnlock int 1
        set SHOP_FREE_GIFT_LAST_TIME string {0}
        set PG_LAST_TIME string {0}
        set MG_START_TIME string {1}
        set BoostLastTime_Boost_x2 string {0}
        set BoostTotalTime_Boost_x2 string {2}
        start
        away -{3}
        wait 2
    )",
                     now, today, now + boostLeft, year));
    const std::int64_t later = Clock::UnixSeconds();
    ASSERT_LT(later, now - year + 60);
    EXPECT_LE(ShopMgr::Instance().FreeGiftLastTime(), later);
    EXPECT_LE(ParkourGame::ParkourGameCtrl::Instance().LastTime(), later);
    EXPECT_EQ(MergeGame::MergeGameMgr::Instance().StartTime(), today - year);
    const BoostTimer& boost = *BoostMgr::Instance().GetTimer(BoostType::Boost_x2);
    EXPECT_TRUE(boost.inUse);
    EXPECT_LE(boost.TotalTime() - later, boostLeft);
    EXPECT_GT(boost.TotalTime() - later, boostLeft - 60);
}

// The time of leaving is also stamped during play. A stamp taken after the clock was set back keeps the boost to what
// was left of it, rather than stretching it to the year.
TEST_F(ClockTest, StampingTheTimeOfLeavingAfterTheClockWentBackKeepsTheBoostItsLength) {
    constexpr std::int64_t year = std::int64_t{365} * 24 * 3600;
    Play("set 100_WorldUnlock int 1\nstart");
    BoostMgr::Instance().AddBoost(1, true, false);
    const BoostTimer& boost = *BoostMgr::Instance().GetTimer(BoostType::Boost_x2);
    const std::int64_t left = boost.TotalTime() - Clock::UnixSeconds();
    Clock::SetNow(Clock::Now() - static_cast<double>(year));
    BoostMgr::Instance().QuitGame();
    EXPECT_EQ(boost.LastTime(), Clock::UnixSeconds());
    EXPECT_LE(boost.TotalTime() - Clock::UnixSeconds(), left);
    EXPECT_GT(boost.TotalTime() - Clock::UnixSeconds(), left - 2);
}
