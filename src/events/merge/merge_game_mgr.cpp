/*
 * Supplies the merge event's settings, messages and own rules to the shared event cycle. Load
 * reads the unpaid time and builds the factory, which the other calls need. OnSecond counts time
 * spent outside the event, OnEnter turns it into coins, and UpdateBoard moves the factory and runs
 * down the speed boost.
 */
#include "events/merge/merge_game_mgr.h"

#include <algorithm>

#include "events/merge/scene/merge_game_ctrl.h"
#include "framework/core/send.h"
#include "framework/ui/ui_root_two_d.h"

namespace MergeGame {

namespace {
constexpr float offlineMul = 0.2f;
constexpr int longestAbsence = 1'000'000'000;  // seconds; beyond all play, and far from overflowing
constexpr int offlineIcons = 5;
}  // namespace

MergeGameMgr::MergeGameMgr()
    : EventMgr({.keyPrefix = "MG",
                .animalType = AnimalType::Chicken,
                .playMode = BattleState::MergeGame,
                .defaultCoin = 4500,
                .floorsToStart = 1,
                .seriesFactoryID = 1,
                .coinIcon = "coinMerge@2x",
                .newLevelPlacement = "MergeGameNew",
                .start = MessageOf<SendType::MGStart>(),
                .reset = MessageOf<SendType::MGReset>(),
                .showBtn = MessageOf<SendType::MGShowBtn>(),
                .coinChange = MessageOf<SendType::MGCoinChange>(),
                .showFlyCoin = MessageOf<SendType::MGShowFlyCoin>(),
                .animalLvChange = MessageOf<SendType::MGAnimalLvChange>(),
                .floorAnimalRefresh = MessageOf<SendType::MGFloorAnimalRefresh>()}) {}

MergeGameMgr& MergeGameMgr::Instance() {
    // Created on first use and never destroyed, so it can still be reached while the program shuts
    // down.
    static auto* const instance = new MergeGameMgr();
    return *instance;
}

void MergeGameMgr::SaveData() {
    EventMgr::SaveData();
    // OnSecond only holds the count in memory, so it is written here.
    if (isInit) SetOfflineTime(OfflineTime());
}

bool MergeGameMgr::CanDelete() const {
    return std::ranges::any_of(curFactoryInfo->floorDic, [](const auto& floor) { return floor.second.AnimalID() > 0; });
}

void MergeGameMgr::OpenBoost() {
    boostTime = 0;
    boostOpen = true;
    Send::SendMsg<SendType::MGBoostOpen>(true);
}

int MergeGameMgr::GetTime(FlyRewardType type) const {
    // The fraction is cut off: 12.4 seconds into a boost gives 287.
    return type == FlyRewardType::Boost ? static_cast<int>(maxBoostTime - boostTime) : 0;
}

void MergeGameMgr::Load() {
    m_offlineTime.SetKey(Key("OFFLINE_TIME"), 0, SaveRule::Count(longestAbsence));
    curFactoryInfo = std::make_unique<FactoryInfo>(curFactoryID);
}

void MergeGameMgr::ShowScene(bool show) {
    MergeGameCtrl::Instance().Show(show);
}

void MergeGameMgr::ShowGuide(int step) {
    Send::SendMsg<SendType::MGShowGuide>(static_cast<GuideType>(step));
}

void MergeGameMgr::OnEnter() {
    if (OfflineTime() <= 0) return;
    if (const double income = GetSecondIncome(); income > 0) {
        // An income of 10 a second over 600 seconds away pays 10 * 600 * 0.2 = 1200.
        AddCoin(income * OfflineTime() * offlineMul);
        Send::SendMsg<SendType::MGShowFlyCoin>(UIRootTwoD::Instance().systemCanvas->Position(), offlineIcons);
    }
    // Cleared even when there was no income, so that time can't be paid for later.
    SetOfflineTime(0);
}

void MergeGameMgr::OnSecond() {
    if (!InGame()) m_offlineTime.Hold(OfflineTime() + 1);
}

void MergeGameMgr::UpdateBoard() {
    // Speed is read before the boost runs down, so the frame in which it ends still counts in
    // full.
    curFactoryInfo->m_Update(SpeedMul());
    if (!boostOpen) return;
    boostTime += Clock::Delta();
    if (boostTime < maxBoostTime) return;
    boostTime = 0;
    boostOpen = false;
    Send::SendMsg<SendType::MGBoostOpen>(false);
}

}  // namespace MergeGame
