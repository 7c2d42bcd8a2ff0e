/*
 * Runs the life of a timed event: it starts the cycle once the main game has come far enough, lets
 * the player in and out, pays the reward and resets after the cool-down. Init has to run first, as
 * it binds the saved values and has the derived class load its board. After that m_Update checks
 * the clock about once a second, and StartTime and IsComplete together tell the phase: not
 * started, running or cooling down. A cycle whose time has run out stays as it is until Complete
 * is called, since the cool-down and Reset depend on that.
 */
#include "events/shared/event_mgr.h"

#include <algorithm>

#include "economy/currency_mgr.h"
#include "economy/factories/factory_info.h"
#include "economy/factories/factory_mgr.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/merge/merge_game_mgr.h"
#include "events/windows/merge_game_complete_window.h"
#include "events/windows/merge_game_guide_window.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"
#include "framework/time/time_delay_ctrl.h"
#include "framework/time/time_mgr.h"
#include "framework/ui/ui_root_two_d.h"

namespace {

constexpr float checkTime = 1;      // seconds
constexpr float guideDelay = 0.1f;  // lets the screen settle before the hand points at it
constexpr int firstGuideStep = 1, lastGuideStep = 2;
constexpr int startFactoryID = 2;
constexpr double rewardSeconds = 300;  // of the main game's income
constexpr int maxRewardIcons = 10;
constexpr std::int64_t minute = 60, hour = 60 * minute, wholeDay = 24 * hour;

std::int64_t TodayStamp() {
    return TimeMgr::GetTimeStamp(Clock::Utc().Date(), true);
}

/// Into 1..`maxID`; as it is for a kind that has no models.
int WrapID(int id, int maxID) {
    // Also keeps the remainder below from dividing by zero. With 30 models, 30 stays 30 and 31
    // becomes 1.
    if (maxID == 0) return id;
    return id % maxID == 0 ? maxID : id % maxID;
}

}  // namespace

EventMgr* EventMgr::Of(AnimalType type) {
    switch (type) {
        case AnimalType::Chicken: return &MergeGame::MergeGameMgr::Instance();
        case AnimalType::Cow: return &Cowboy::CowboyMgr::Instance();
        default: return nullptr;
    }
}

void EventMgr::Init() {
    isInit = true;
    // A missing balance starts at defaultCoin, but a text that is no number counts as 0.
    m_coin = ParseDouble(LocalSave::GetString(Key("COIN"), NumberText(rules.defaultCoin))).value_or(0);
    m_startTime.SetKey(Key("START_TIME"), 0);
    m_isComplete.SetKey(Key("COMPLETE"), false);
    m_startID.SetKey(Key("START_ID"), 0);
    m_guideID.SetKey(Key("GUIDE_ID"), firstGuideStep);
    // The highest start that still leaves room for ten levels: with 30 models it is 30 - 10 + 1 =
    // 21, and level 10 is then model 30.
    const int lastStartID = GetMaxID(curFactoryID) - EventBoard::TargetLv + 1;
    // A damaged series would name models that do not exist.
    if (StartTime() > 0 && (StartID() < 1 || StartID() > lastStartID)) m_startID.SetValue(1);
    // Has to follow the repair of the series, because a slot checks its stored animal against
    // StartID when it is made.
    Load();
    // Catches the case where the main game had already met the condition, so that no further floor
    // unlock is needed.
    if (StartTime() == 0) StartMergeGameTime();
    KeepStartBehindClock();
    InitMsg();
}

void EventMgr::InitMsg() {
    Send::RegisterMsg(SendType::FloorUnlock, this, &EventMgr::FloorUnlock);
}

void EventMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::FloorUnlock, this, &EventMgr::FloorUnlock);
}

void EventMgr::m_Update() {
    if (StartTime() > 0) {
        curTime += Clock::Delta();
        if (curTime >= checkTime) {
            curTime = 0;
            // Corrects the start first, so that the cool-down is measured from a date that is not
            // in the future.
            KeepStartBehindClock();
            if (IsComplete()) CheckCoolDownTime();
            OnSecond();
        }
    }
    if (inGame) UpdateBoard();
}

void EventMgr::SaveData() {
    // Going through SetCoin also rounds the balance in memory and sends coinChange.
    if (isInit) SetCoin(m_coin);
}

void EventMgr::StartMergeGame(bool start) {
    // Only entering can be refused; leaving always goes through. CanComplete opens the reward's
    // window itself.
    if (start && (IsComplete() || CanComplete())) return;
    inGame = start;
    Send::SendMsg(rules.start, start);
    ShowScene(start);
    BattleMgr::Instance().state = start ? rules.playMode : BattleState::Game;
    if (!start) return WindowMgr::CloseWindow<MergeGameGuideWindow>();
    OnEnter();
    // CheckGuide looks at inGame again, so a player who leaves within the delay gets no hand.
    TimeDelayCtrl::AddDelay(guideDelay, this, [this] { CheckGuide(); });
}

double EventMgr::SecondsLeft(bool checkComplete) const {
    const double seconds = CheckCurTimeSpan(LimitDay);
    // The test for an open window matters because callers may ask again and again, as a countdown
    // does.
    if (seconds <= 0 && checkComplete && CanShowBtn() && !WindowMgr::IsOpen<MergeGameCompleteWindow>()) {
        MergeGameCompleteWindow::OpenWindow(rules.animalType);
    }
    return seconds;
}

std::string EventMgr::TimeText(double seconds) {
    // Drops fractions and shows a negative time as 00:00:00. 86,400 seconds give "1d 0h", and
    // 86,399 give "23:59:59".
    const auto left = static_cast<std::int64_t>(std::max(seconds, 0.0));
    if (left >= wholeDay) return Format("{0}d {1}h", left / wholeDay, left % wholeDay / hour);
    return Format("{0:00}:{1:00}:{2:00}", left / hour, left % hour / minute, left % minute);
}

bool EventMgr::CanComplete() const {
    // The board stays complete through the cool-down, though its reward has been paid.
    if (IsComplete() || (SecondsLeft() > 0 && !IsFactoryComplete())) return false;
    MergeGameCompleteWindow::OpenWindow(rules.animalType);
    return true;
}

bool EventMgr::IsFactoryComplete() const {
    return Board() && Board()->IsComplete();
}

void EventMgr::Complete() {
    if (IsComplete()) return;
    const int diamonds = GetDiamondReward();
    StartMergeGame(false);
    m_isComplete.SetValue(true);
    // From here the start time means the start of the cool-down, again counted from midnight.
    m_startTime.SetValue(TodayStamp());
    Send::SendMsg(rules.showBtn);
    // A level is at least 1 and gives at least 1 diamond, so 0 means that there is no board; the
    // cash is then left out as well.
    if (diamonds < 1) return;

    const Vec3 centre = UIRootTwoD::Instance().normalCanvas->Position();
    CurrencyMgr::Instance().AddDiamond(diamonds);
    // The icons are capped, not the amount: level 10 pays 100 - 20 + 2 = 82 diamonds, shown as 10
    // icons.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, centre, std::min(diamonds, maxRewardIcons));
    CurrencyMgr::Instance().AddCoin(GetCashReward());
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, centre, maxRewardIcons);
}

int EventMgr::GetDiamondReward() const {
    return Board() ? GetDiamondReward(Board()->AnimalLv()) : 0;
}

double EventMgr::GetCashReward() {
    return FactoryMgr::Instance().secondIncome * rewardSeconds;
}

void EventMgr::SetCoin(double value) {
    m_coin = RoundToEven(value);
    LocalSave::SetString(Key("COIN"), NumberText(m_coin));
    Send::SendMsg(rules.coinChange);
}

void EventMgr::AddCoin(double value) {
    m_coin += value;
    Send::SendMsg(rules.coinChange);
}

int EventMgr::GetAnimalID(int lv) const {
    // From a StartID of 11, level 4 is 11 + 4 - 1 = model 14.
    return WrapID(StartID() + lv - 1, GetMaxID(curFactoryID));
}

int EventMgr::GetMaxID(AnimalType type) {
    switch (type) {
        case AnimalType::Chicken:
        case AnimalType::Cow: return 30;
        case AnimalType::Sheep: return 20;
    }
    return 0;
}

void EventMgr::CheckGuide() {
    if (inGame && GuideID() >= firstGuideStep && GuideID() <= lastGuideStep) ShowGuide(GuideID());
}

std::string EventMgr::Key(std::string_view name) const {
    return Format("{0}_{1}", rules.keyPrefix, name);
}

void EventMgr::PassGuideStep(int step) {
    // A step that is not the present one is ignored, so a repeated or late call cannot skip ahead.
    // Passing step 2 stores 3, which CheckGuide no longer shows.
    if (step != GuideID()) return;
    m_guideID.SetValue(step + 1);
    WindowMgr::CloseWindow<MergeGameGuideWindow>();
    CheckGuide();
}

void EventMgr::FloorUnlock() {
    if (StartTime() == 0) StartMergeGameTime();
}

void EventMgr::StartMergeGameTime() {
    const FactoryInfo* progress = FactoryMgr::Instance().GetInfo(startFactoryID);
    // Either a FactoryStep above 0 or enough unlocked floors will do. Each early return leaves
    // StartTime at 0, so the next floor unlock tries again.
    if (!progress || (progress->FactoryStep() <= 0 && progress->unlockCount < rules.floorsToStart)) return;
    const FactoryInfo* series = FactoryMgr::Instance().GetInfo(rules.seriesFactoryID);
    if (!series || !series->refMap) return;

    m_startTime.SetValue(TodayStamp());
    // If maxFloorCount were 10, step 3 would give 31, which wraps to model 1 in a series of 30.
    const int firstID = series->FactoryStep() * FactoryMgr::maxFloorCount + 1;
    m_startID.SetValue(WrapID(firstID, GetMaxID(series->refMap->AnimalType)));
    Send::SendMsg(rules.showBtn);
}

double EventMgr::CheckCurTimeSpan(int day) const {
    // Counts whole dates, not hours since the player began. A cycle that starts on Monday at 18:00
    // UTC ends on Thursday at 00:00, after 54 hours.
    const DateTime end = TimeMgr::TimeSpanToDateTime(StartTime()).Date().AddDays(day);
    return static_cast<double>(end.ToUnix()) - Clock::Now();
}

// A start after today can only come from a clock that was set back. Counted from it, a cycle or a cool-down would
// last for as long as the clock was moved; from today, each takes its usual days, and the board stays as it is.
void EventMgr::KeepStartBehindClock() {
    const std::int64_t today = TodayStamp();
    if (StartTime() <= today) return;
    Log::Warning("【{}】the event started after today, on {}; it counts from today", Key("START_TIME"), StartTime());
    m_startTime.SetValue(today);
}

void EventMgr::CheckCoolDownTime() {
    // One day after the start date is the next UTC midnight, so a reward collected at 23:00 is
    // followed by a wait of one hour.
    if (CheckCurTimeSpan(CoolDownDay) <= 0) Reset();
}

void EventMgr::Reset() {
    m_isComplete.SetValue(false);
    SetCoin(rules.defaultCoin);
    m_startTime.SetValue(TodayStamp());
    // Needs the board that Load has made. StartID is left alone, so the new cycle uses the same
    // ten models.
    Board()->Reset();
    m_guideID.SetValue(firstGuideStep);
    Send::SendMsg(rules.reset);
    Send::SendMsg(rules.showBtn);
}
