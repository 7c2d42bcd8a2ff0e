#pragma once

#include <cmath>
#include <functional>

#include "balance_bot/model_game.h"
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"
#include "support/game_test.h"

/// Amounts span hundreds of powers of ten and pass through floats, so they are compared by their ratio.
#define EXPECT_AMOUNT(actual, expected) EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-6)

/// Counts the messages of one type, and lets a test look at the game as each is sent.
class Listener : public Tracked {
public:
    explicit Listener(SendType type, std::function<void()> action = {}) : onMessage(std::move(action)) {
        Send::RegisterMsg(type, this, &Listener::Hear);
    }
    int count = 0;

private:
    void Hear() {
        ++count;
        if (onMessage) onMessage();
    }
    std::function<void()> onMessage;
};

/// The economy on the round-numbered tables of tests/fixtures/economy. Worlds 100, 101 and 102 have factories 1-2, 3
/// and 4-6. Every floor has GrindRate 2 (6 once tripled) and level L has speed L / 2, so floor 1 at level 1 makes a
/// product worth 20 every 4 s. Sixth floors take 30 minutes to build, and first floors, but for floor 1, take 10.
class EconomyTest : public GameTest {
protected:
    EconomyTest() {
        UseAssets("tests/fixtures/economy");
        std::string floors = "-\nFloorID\tFactory\tGrindRate\tUnlockTime\tProductID\tNumFloor\n";
        for (int id = 1; id <= 60; ++id) {
            const int position = (id - 1) % 10 + 1;
            const int minutes = position == 6 ? 30 : position == 1 && id > 1 ? 10 : 0;
            floors += Format("{0}\t{1}\t2\t{2}\t{3}\t{0}\n", id, (id - 1) / 10 + 1, minutes, position);
        }
        WriteAsset("refdata/floor.txt", floors);
        std::string speeds = "-\nLv\tSpeed\n";
        for (int lv = 1; lv <= 25; ++lv) speeds += Format("{0}\t{1}\n", lv, lv / 2.0);
        WriteAsset("refdata/producespeed.txt", speeds);
    }

    static void Start(const std::function<void()>& configure = {}) { ModelGame::Start(configure); }
    /// In frames whose length a float holds exactly.
    static void Run(double seconds) { ModelGame::Run(seconds, 1.f / 16); }
    static void MoveClock(double seconds) { Clock::SetNow(Clock::Now() + seconds); }

    static JsonInfo& Switches() { return JsonMgr::Instance().jsonInfo; }
    static CurrencyMgr& Wallet() { return CurrencyMgr::Instance(); }
    static WorldMgr& Worlds() { return WorldMgr::Instance(); }
    static FactoryMgr& Factories() { return FactoryMgr::Instance(); }
    static FactoryInfo& Factory(int id) { return *Factories().GetInfo(id); }
    static FloorInfo& Floor(int id) { return *Factories().GetFloorInfo(id); }

    /// Writes the save, before Start: floors `first` to `last` at a level.
    static void SaveFloors(int first, int last, int lv = 1) {
        for (int id = first; id <= last; ++id) LocalSave::SetInt(Format("{0}_Floor_{1}", (id - 1) / 10 + 1, id), lv);
    }
    /// Writes the save, before Start: every world is open, and the player stands in one.
    static void SaveInWorld(int worldID) {
        for (const char* key : {"101_WorldUnlock", "102_WorldUnlock"}) LocalSave::SetBool(key, true);
        LocalSave::SetInt("CurWorldID", worldID);
        LocalSave::SetBool("Version_1_4_8", true);
    }
};
