#pragma once

#include <string>

#include "engine/anim/routine.h"
#include "framework/core/singleton.h"

/// Schedules one reminder a day for the five days after the player last started to play.
class NoticeMgr : public Singleton<NoticeMgr> {
public:
    /// Cancels what the last run scheduled.
    void Init() { CleanNotification(); }
    void StartBattle();
    void CleanNotification();

    void ShowNotice();
    void ShowNoticeDaySameTime(int id) { NotificationMessage(id); }
    /// The reminder for day `id`, today being day 1.
    void NotificationMessage(int id);
    /// `newDate` is local time; one that has passed schedules nothing.
    void NotificationMessage(const std::string& message, DateTime newDate, int noticeID);

private:
    Routine CoDelay();
};
