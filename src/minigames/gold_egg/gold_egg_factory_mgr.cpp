/*
 * Runs the factory's model and its coin counter, whether or not the scene is open. OnUpdate drives
 * the floors, whose arriving eggs come back through AddCoin; time away is added in one sum.
 * Collect moves coins on to the main cash and stamps the time that both the ad gap and the laying
 * of eggs depend on. Init has to come first, as it loads the counter and creates the floors.
 */
#include "minigames/gold_egg/gold_egg_factory_mgr.h"

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/save/local_save.h"
#include "framework/time/time_mgr.h"
#include "framework/ui/window_mgr.h"
#include "minigames/first_factory.h"
#include "minigames/gold_egg/gold_egg_factory_ctrl.h"
#include "services/ads/zt_ad_mgr.h"

namespace GoldEggFactory {
namespace {
constexpr const char* coinKey = "GEF_COIN";
constexpr const char* lastTimeKey = "GEF_LAST_TIME";
}  // namespace

void GoldEggFactoryMgr::Init() {
    m_coin = ParseDouble(LocalSave::GetString(coinKey)).value_or(0);
    m_lastTime.SetKey(lastTimeKey, 0);
    for (int id = 1; id <= maxFloor; ++id) floorDic.try_emplace(id, id);
    CheckUnlock();
    InitMsg();
}

void GoldEggFactoryMgr::Clear() {
    ClearMsg();
}

void GoldEggFactoryMgr::InitMsg() {
    Listen<SendType::FloorUnlock>(&GoldEggFactoryMgr::FloorUnlock);
    Listen<SendType::OfflineTimeGain>(&GoldEggFactoryMgr::OfflineTimeGain);
}

void GoldEggFactoryMgr::ClearMsg() {
    StopListening();
}

void GoldEggFactoryMgr::CheckUnlock() {
    if (!canShowBtn) canShowBtn = FirstFactoryHasReached(unlockFloors);
}

// Time away pays as one floor would, however many there are.
void GoldEggFactoryMgr::OfflineTimeGain(std::int64_t seconds) {
    if (seconds < 1) return;  // the clock may have been set back
    // An income of 100 over an hour gives 100 * 3600 * 0.02 = 7200 coins.
    AddCoin(FactoryMgr::Instance().secondIncome * static_cast<double>(seconds) * gainMul);
}

void GoldEggFactoryMgr::OnUpdate() {
    if (LastTime() <= 0) return;
    for (auto& [id, floor] : floorDic) floor.OnUpdate(1);
}

void GoldEggFactoryMgr::StartGame(bool start) {
    Send::SendMsg<SendType::MiniGameStart>(start);
    // The scene goes first: progress messages are sent in the GoldEggFactory state alone, so by
    // then the views exist.
    GoldEggFactoryCtrl::Instance().Show(start);
    BattleMgr::Instance().state = start ? BattleState::GoldEggFactory : BattleState::Game;
    if (start) {
        WindowMgr::CloseWindow("FarmWindow");
    } else {
        WindowMgr::OpenWindow("FarmWindow");
    }
}

void GoldEggFactoryMgr::SetCoin(double value) {
    // Each change is rounded on its own: 10 plus 0.4 stays 10, 10 plus 0.6 becomes 11.
    m_coin = RoundToEven(value) + 0.0;                         // the sum turns -0 into 0
    LocalSave::SetString(coinKey, fmt::format("{}", m_coin));  // with every digit that is needed to read it back
}

void GoldEggFactoryMgr::AddCoin(double value) {
    SetCoin(m_coin + value);
    Send::SendMsg<SendType::GEFCoinChange>();
}

void GoldEggFactoryMgr::Collect(double value) {
    const std::int64_t now = TimeMgr::GetTimeStamp(true);
    // Reads the old stamp, so it has to precede SetLastTime. A collect while the stamp is 0 shows
    // no ad.
    if (LastTime() > 0 && now - LastTime() >= interstitialGap)
        ZTAdMgr::Instance().ShowInterstitialAD("GoldEggFactoryCollect", true);
    SetLastTime(now);
    CurrencyMgr::Instance().AddCoin(value);
    AddCoin(-value);
}

GoldEggFloorInfo* GoldEggFactoryMgr::GetLastFloor() {
    // The map runs in id order, so this finds the lowest floor without a level.
    for (auto& [id, floor] : floorDic) {
        if (floor.Lv() <= 0) return &floor;
    }
    return nullptr;
}

GoldEggFloorInfo* GoldEggFactoryMgr::GetFloorInfo(int floorID) {
    const auto found = floorDic.find(floorID);
    return found == floorDic.end() ? nullptr : &found->second;
}

}  // namespace GoldEggFactory
