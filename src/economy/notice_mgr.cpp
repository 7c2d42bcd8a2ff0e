/*
 * Waits two seconds after play starts, then schedules one notification for each of days 2 to 6,
 * with a line picked at random for each and translated. The day number feeds both the date and the
 * notice ID.
 */
#include "economy/notice_mgr.h"

#include <array>

#include "engine/core/random.h"
#include "framework/settings/ref_language.h"
#include "framework/time/co_delegator.h"
#include "services/device/notifications_mgr.h"

namespace {

constexpr std::array noticeList{
    "New World Unlocked! Login to check Please!",
    "Collected enough gold, do you want to see?",
    "Hey Boss! It's time to upgrade your farm.",
    "Let's collect more eggs!",
};
constexpr int firstDay = 2;
constexpr int lastDay = 6;
constexpr int baseNoticeID = 130000;
constexpr float startDelay = 2;

}  // namespace

void NoticeMgr::StartBattle() {
    CoDelegator::StartTask(CoDelay());
}

Routine NoticeMgr::CoDelay() {
    co_await Seconds(startDelay);
    ShowNotice();
}

void NoticeMgr::CleanNotification() {
    NotificationsMgr::CleanNotification();
}

void NoticeMgr::ShowNotice() {
    for (int day = firstDay; day <= lastDay; ++day) NotificationMessage(day);
}

void NoticeMgr::NotificationMessage(int id) {
    const char* line = noticeList[Random::Range(0, static_cast<int>(noticeList.size()))];
    // Day 2 is due one day from now under ID 130002, and day 6 five days from now under 130006.
    NotificationMessage(RefLanguage::GetValue(line), Clock::Local().AddDays(id - 1), baseNoticeID + id);
}

void NoticeMgr::NotificationMessage(const std::string& message, DateTime newDate, int noticeID) {
    // Day 1 adds no days, so its date has been reached by now and nothing is sent.
    if (newDate <= Clock::Local()) return;
    NotificationsMgr::SendNotification({}, message, newDate, noticeID, {}, false, {}, "icon_1", "icon_0");
}
