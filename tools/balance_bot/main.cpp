/*
 * Starts a playtest session and a model game, then does one of three jobs: it lets the bot play
 * and print its milestones, times the model's ticks, or lists research prices. The session exists
 * before the game starts and is quit after the job; an exception from any of this ends the program
 * with a failure code.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "balance_bot/bot.h"
#include "balance_bot/model_game.h"
#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tables/ref_world.h"
#include "economy/worlds/world_mgr.h"
#include "playtest/session.h"

namespace {

/// Times a frame of the economy at its busiest: every floor at the top level, under the speed boost.
void Benchmark() {
    // At 60 frames a second this is 250 seconds of play.
    constexpr int frames = 15000;  // fewer than the boost lasts
    constexpr float frameTime = 1.f / 60;

    WorldMgr::Instance().UnlockAll();
    for (const auto& [id, factory] : FactoryMgr::Instance().factoryDic) factory->MaxCurFactory();
    FactoryMgr::Instance().OpenBoost();

    // The clock starts after the floors are raised and the boost is on, so only the ticks are
    // measured.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) ModelGame::Tick(frameTime);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    std::cout << fmt::format("{:.4f} ms a tick with {} floors\n", spent.count() / frames,
                             FactoryMgr::Instance().curUnlockFloorCount);
}

/// Prints the price of every level of every line of research, as a new player finds them, and the largest step from
/// one level's price to the next.
void PrintResearch() {
    std::vector<UpgradeInfo*> lines;
    for (const auto& [worldID, world] : RefWorld::cacheMap)
        std::ranges::copy(UpgradeMgr::Instance().GetWorldList(worldID), std::back_inserter(lines));
    std::ranges::copy(UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic), std::back_inserter(lines));
    {
        for (UpgradeInfo* line : lines) {
            // GetCost depends on the line's present level, so each level is set in turn and the
            // real one is put back afterwards.
            const int kept = line->Lv();
            std::string prices;
            double previous = 0;
            double steepest = 0;
            for (int lv = 0; lv < line->refUpgrade->Max; ++lv) {
                line->SetLv(lv);
                const double price = line->GetCost();
                prices += fmt::format(" {:.3g}", price);
                // The first price has nothing before it, and a free level cannot be divided by.
                // Prices of 10, 15 and 30 give steps of 1.5 and 2, so 2.00 is printed.
                if (previous > 0) steepest = std::max(steepest, price / previous);
                previous = price;
            }
            line->SetLv(kept);
            std::cout << fmt::format("{:<18} steepest x{:<6.2f}{}\n", line->refUpgrade->Name, steepest, prices);
        }
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try only a mistake in the options can throw.
int main(int argc, char** argv) {
    playtest::Session::Options sessionOptions;
    Bot::Options options;
    bool benchmark = false;
    bool research = false;

    CLI::App commandLine("Plays the economy on a simulated clock and prints when it reaches each milestone.",
                         "balance_bot");
    commandLine.add_option("--seed", sessionOptions.seed, "Of the game's chance")->type_name("N");
    commandLine.add_option("--until", options.untilFloor, "Stops at this floor rather than at the game clear")
        ->type_name("FLOOR");
    commandLine.add_option("--reborn", options.rebornSteps, "Is reborn once at each of these steps")->type_name("STEP");
    commandLine.add_flag("--benchmark", benchmark, "Times one tick of the model instead of playing");
    commandLine.add_flag("--research", research, "Prints the research prices instead of playing");
    // Returns from main by itself on a wrong option or a request for help, before a session
    // exists.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        playtest::Session session(sessionOptions);
        ModelGame::Start();
        // When both flags are given, the benchmark wins.
        if (benchmark) {
            Benchmark();
        } else if (research) {
            PrintResearch();
        } else {
            // The bot is a temporary, so it is gone again before the session quits.
            Bot(options, std::cout).Play();
        }
        session.Quit();
    } catch (const std::exception& failure) {
        // A stranded bot or an amount that is not finite also ends here, after the rows already
        // printed.
        std::cerr << "FAILED " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
