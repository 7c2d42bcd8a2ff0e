/*
 * Keeps the mini-game's progress and works out its costs, rewards, strengths and teams. The stored
 * level is -1 until the introduction is confirmed, then 0, and goes up by one with each win. The
 * map controller reads it back, so it is stored before the map is refreshed. Starting and leaving
 * switch the map, the battle state and the farm window together.
 */
#include "minigames/egg_shot/egg_shot_mgr.h"

#include "economy/factories/factory_info.h"
#include "economy/factories/factory_mgr.h"
#include "economy/factories/floor_info.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/ui/window_mgr.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"
#include "minigames/first_factory.h"
#include "services/ads/zt_ad_mgr.h"

namespace EggShot {

namespace {

constexpr int chickenKinds = 30;
constexpr int smallestTeam = 5, largeTeam = 9, topKinds = 5, fixedKinds = 3;
constexpr int highestStoredLv = 1'000'000;  // keeps sums with a damaged value in range

/// Kinds go round: 30 is followed by 1.
int KindOf(int number) {
    // The remainder of a number below 1 is zero or negative, so 0 becomes 30 and -1 becomes 29.
    const int kind = number % chickenKinds;
    return kind > 0 ? kind : kind + chickenKinds;
}

double Growth(int lv) {
    return std::trunc(std::pow(1.5f, static_cast<float>(lv)));
}

}  // namespace

void EggShotMgr::Init() {
    m_lv.SetKey(EGGSHOT_LV_KEY, -1, {.min = -1, .max = highestStoredLv});
    CheckUnlock();
    InitMsg();
}

void EggShotMgr::InitMsg() {
    Listen<SendType::FloorUnlock>(&EggShotMgr::FloorUnlock);
}

void EggShotMgr::ClearMsg() {
    StopListening();
}

void EggShotMgr::CheckUnlock() {
    // Once unlocked, it stays so, and the floors are not looked at again.
    if (!canShowBtn) canShowBtn = FirstFactoryHasReached(unlockFloors);
}

void EggShotMgr::StartGame(bool start) {
    Send::SendMsg<SendType::MiniGameStart>(start);
    EggShotCtrl::Instance().Show(start);
    BattleMgr::Instance().state = start ? BattleState::EggShot : BattleState::Game;
    start ? WindowMgr::CloseWindow("FarmWindow") : WindowMgr::OpenWindow("FarmWindow");
}

void EggShotMgr::ConfirmIntroduction() {
    // Only the first confirmation counts; a later one must not throw won levels away.
    if (Lv() >= 0) return;
    SetLv(0);
    // A quick player is on the map already, whose markers have no battle button yet.
    if (BattleMgr::Instance().state == BattleState::EggShot) EggShotCtrl::Instance().RefreshMap(false);
    TrackLevel();
}

void EggShotMgr::CompleteLevel() {
    SetLv(Lv() + 1);
    EggShotCtrl::Instance().RefreshMap(false);
    TrackLevel();
}

void EggShotMgr::TrackLevel() const {
    ZTAdMgr::TrackEvent(Format("EggShotLvComplete:{0}", Lv()));
}

double EggShotMgr::GetBattleCost(int lv) {
    // Levels 1 to 3 cost 2, and level 4 costs 3.
    const int steps = (lv - 1) / 3;  // whole steps of three levels
    return steps + 2;
}

double EggShotMgr::GetTotalReward() {
    return FactoryMgr::Instance().secondIncome * maxRewardTime * maxRewardMul;
}

double EggShotMgr::GetHP(int lv) {
    // Growth is cut to whole numbers, 1 at level 1 and 2 at level 2, which gives 1000 and then
    // 1200.
    return (Growth(lv) * 50 + 200) * 4;
}

double EggShotMgr::GetPower(int lv) {
    return Growth(lv) * 5 + 5;
}

std::vector<int> EggShotMgr::GetPlayerTeam(int& maxLv) {
    const FactoryInfo& factory = *FactoryMgr::Instance().GetInfo(1);
    int earlier = factory.FactoryStep() * FactoryMgr::maxFloorCount;
    std::vector<int> team;
    for (const auto& [id, floor] : factory.floorDic) {
        if (floor->Lv() > 0) team.push_back(floor->GetProductID());
    }
    // Surplus chickens are dropped from the front and gaps are filled there with ever earlier
    // kinds, so the back of the team, which the map shows, is left alone.
    maxLv = earlier + static_cast<int>(team.size());
    while (team.size() > maxPlayer) team.erase(team.begin());
    while (team.size() < maxPlayer) team.insert(team.begin(), KindOf(earlier--));
    return team;
}

std::vector<int> EggShotMgr::GetEnemyTeam(int level, int& maxLv) {
    const float before = static_cast<float>(level - 1);
    maxLv = static_cast<int>(before / levelOffset) + 1;
    int count = static_cast<int>(before / countOffset) + smallestTeam;
    // A count of 6 to 9 varies by at most 1, a larger one by at most 2, and the smallest not at
    // all.
    if (count > smallestTeam) {
        const int direction = randomSeed.RangeInclusive(-1, 1);
        count += direction * randomSeed.RangeInclusive(1, count > largeTeam ? 2 : 1);
    }

    // Capping `kinds` at `best` keeps the fixed kinds from falling below 1: a best of 2 adds only
    // 2 and 1. These come on top of `count` and end up at the back, with the best last.
    const int best = KindOf(maxLv), kinds = std::min(best, topKinds);
    std::vector<int> team;
    for (int i = 0; i < std::min(kinds, fixedKinds); ++i) team.insert(team.begin(), best - i);
    for (int i = 0; i < count; ++i) team.insert(team.begin(), best - Random::Range(0, kinds));
    return team;
}

}  // namespace EggShot
