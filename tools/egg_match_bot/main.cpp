// Plays the egg match through real swaps, without boosts, to measure its levels and to hunt for broken turns.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <ranges>

#include "app/components.h"
#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/egg_match_ctrl.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "egg_match_bot/attempt.h"

namespace {

using namespace egg_match;

// The range of levels includes both ends, and `seeds` counts attempts from `firstSeed` on: 10 from
// 1 means seeds 1 to 10. A `soak` above 0 takes precedence over `effort`; with neither, win rates
// are printed.
struct Options {
    int from = 1;
    int to = EggMatchCtrl::maxLevel;
    int seeds = 10;
    int firstSeed = 1;
    int soak = 0;
    bool effort = false;
};

// Errors logged so far, by the game's own code as well as by this tool. It decides the exit
// status.
int problems = 0;

/// Runs `play` on a fresh attempt. A broken rule is reported with what it takes to see it again.
void Try(int level, int seed, float frameSeconds, const std::function<void(Attempt&)>& play) {
    try {
        // Gives each pair of level and seed its own number, because levels run from 1 to maxLevel.
        // If maxLevel were 100, seed 2 at level 100 would give 300 and seed 3 at level 1 would
        // give 301.
        Attempt attempt(level, static_cast<std::uint64_t>(seed) * EggMatchCtrl::maxLevel + level, frameSeconds);
        play(attempt);
    } catch (const BrokenRule& broken) {
        // The run goes on with the next attempt. What `play` had not yet recorded is lost, so in
        // the win rates a broken attempt counts as one without a win.
        Log::Error("level {} seed {}: {}", level, seed, broken.what());
    }
}

void PrintWinRates(const Options& options) {
    for (int level = options.from; level <= options.to; ++level) {
        int wins = 0, stars = 0, moves = 0;
        for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
            Try(level, seed, 1.f / 60, [&](Attempt& attempt) {
                if (attempt.Play()) {
                    ++wins;
                    stars += attempt.Manager().stars;
                }
                moves += attempt.Manager().moveID;
            });
        }
        // Stars are averaged over the wins alone, and the lower bound of 1 avoids dividing by zero
        // when there are none. Moves are averaged over all seeds in whole numbers: 205 over 10
        // prints as 20.
        fmt::print("level {:3}: won {:2} of {}, {:.1f} stars, {} moves\n", level, wins, options.seeds,
                   static_cast<float>(stars) / static_cast<float>(std::max(wins, 1)), moves / options.seeds);
        if (wins == 0) Log::Error("level {} was never won", level);
    }
}

/// What the level generator reads: each level's usual score, then the moves or seconds that each attempt needed.
void PrintEffort(const Options& options) {
    constexpr int ampleMoves = 60, ampleSeconds = 240;
    for (int level = options.from; level <= options.to; ++level) {
        std::vector<int> efforts, scores;
        for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
            Try(level, seed, 1.f / 30, [&](Attempt& attempt) {
                LevelData& data = attempt.Manager().levelData;
                // `data` refers to the running level, so this replaces its real limit with a
                // generous one before the first move.
                const int ample = data.limit = data.IsTimed() ? ampleSeconds : ampleMoves;
                int least = ample;
                attempt.skipsWin = true;
                // Keeps the lowest limit seen at the end of a turn. With 60 moves to begin with
                // and 38 left at the lowest, the effort is 22.
                const int listener = LevelManager::OnTurnEnd.Add(attempt, [&] { least = std::min(least, data.limit); });
                while (!attempt.Ended() && !data.IsTotalTargetReached()) attempt.PlayMove();
                // The listener refers to locals of this lambda, so it has to go before they do.
                LevelManager::OnTurnEnd.Remove(listener);
                // A bomb's loss says nothing about the limit.
                if (attempt.Manager().gameStatus != M3GameState::BombFailed) efforts.push_back(ample - least);
                scores.push_back(attempt.scoreAtGoal);
            });
        }
        std::ranges::sort(efforts);
        std::ranges::sort(scores);
        // Takes the middle score as the usual one: of ten sorted scores, the sixth.
        fmt::print("{} {} {}\n", level, TryGetElement(scores, static_cast<int>(scores.size()) / 2),
                   fmt::join(efforts, " "));
    }
}

/// Plays on at several frame rates, with planted pairs of bonuses and hasty touches between the ordinary moves.
void Soak(const Options& options) {
    using enum M3ItemsTypes;
    const std::vector<M3ItemsTypes> bonuses{MULTICOLOR, MARMALADE, PACKAGE, VERTICAL_STRIPED, HORIZONTAL_STRIPED};
    std::map<std::pair<M3ItemsTypes, M3ItemsTypes>, int> pairs;
    // Turns a random piece and a plain neighbour into two random bonuses and swaps them. If the
    // pick is unsuitable it leaves the board as it was. Order matters in the tally: the first type
    // belongs to the piece that is dragged.
    const auto swapPair = [&](Attempt& attempt) {
        Item* first = TryGetElement(attempt.Manager().field().GetRandomItems(1), 0);
        const Square* beside =
            first && first->square->IsFree() ? NextRandom(first->square->GetAllNeghborsCross()) : nullptr;
        if (!beside || !beside->IsFree() || !beside->GetItem() || !beside->GetItem()->IsPlain()) return;
        const std::pair types{NextRandom(bonuses), NextRandom(bonuses)};
        const Move move{first->square->GetCell(), beside->GetCell()};
        first->SetType(types.first, false);
        beside->GetItem()->SetType(types.second, false);
        // Counted before the drag, so a pair that breaks a rule is in the tally too.
        ++pairs[types];
        attempt.Drag(move);
        attempt.Settle();
    };

    // An impatient player: boosts, drags and pauses while the board is still moving.
    const auto interfere = [](Attempt& attempt) {
        LevelManager& manager = attempt.Manager();
        const auto anywhere = [&] { return NextRandom(manager.field().squaresArray)->GetCell(); };
        for (int touches = 0; touches < 6 && manager.gameStatus == M3GameState::Playing; ++touches) {
            using enum M3BoostType;
            // None is among the choices, so some of the touches are ordinary drags.
            manager.UseBoost(NextRandom(std::vector{None, Bomb, ExplodeArea, FreeMove}));
            const Move move{anywhere(), anywhere()};
            attempt.Drag(move);
            // The drag may have ended play, so the state is looked at again. Only a pause made
            // here is undone below.
            const bool pause = Random::Range(0, 4) == 0 && manager.gameStatus == M3GameState::Playing;
            if (pause) manager.SetGameStatus(M3GameState::Pause);
            attempt.Run(Random::Range(0.f, 1.f));
            if (pause) manager.SetGameStatus(M3GameState::Playing);
        }
        // Puts away a boost that is still selected, so that the ordinary move that follows is a
        // plain swap.
        manager.UseBoost(M3BoostType::None);
        attempt.Run(0.1f);
        attempt.Settle();
    };

    int moves = 0, attempts = 0;
    // An attempt is always played out, so the total can pass the number asked for.
    for (; moves < options.soak; ++attempts) {
        const int levels = options.to - options.from + 1;
        const int seed = options.firstSeed + attempts / levels;
        // Goes through all levels before taking the next seed, and the seed picks the frame rate.
        // For levels 3 to 5 from seed 1, attempt 7 (counted from 0) plays level 4 with seed 3, at
        // 12 frames a second.
        Try(options.from + attempts % levels, seed, std::array{1.f / 60, 1.f / 144, 1.f / 30, 1.f / 12}[seed % 4],
            [&](Attempt& attempt) {
                attempt.skipsWin = attempts % 3 == 0;
                // Called on a settled board. Both kinds of tampering settle it again before the
                // ordinary move is chosen.
                attempt.beforeMove = [&] {
                    if (Random::Range(0, 6) == 0) swapPair(attempt);
                    if (Random::Range(0, 12) == 0) interfere(attempt);
                };
                attempt.Play();
                moves += attempt.Manager().moveID;
            });
    }
    // The least among pairs that were tried. Pairs never tried are not in the map, and show only
    // in the count of pairs printed beside it.
    const int rarest =
        pairs.empty() ? 0 : std::ranges::min_element(pairs, {}, &decltype(pairs)::value_type::second)->second;
    fmt::print("{} moves in {} attempts; {} of {} ordered pairs of bonuses, each at least {} times\n", moves, attempts,
               pairs.size(), bonuses.size() * bonuses.size(), rarest);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try only a mistake in the options can throw.
int main(int argc, char** argv) {
    Options options;
    CLI::App command("Plays the egg match's levels and prints how often each is won");
    command.add_option("--from", options.from, "The first level")->check(CLI::Range(1, EggMatchCtrl::maxLevel));
    command.add_option("--to", options.to, "The last level")->check(CLI::Range(1, EggMatchCtrl::maxLevel));
    command.add_option("--seeds", options.seeds, "Attempts at each level")->check(CLI::PositiveNumber);
    command.add_option("--first-seed", options.firstSeed, "The seed of the first of them")
        ->check(CLI::NonNegativeNumber);
    command.add_flag("--effort", options.effort, "Prints the figures that the level generator sets its limits by");
    command.add_option("--soak", options.soak, "Plays this many moves with planted pairs of bonuses instead");
    CLI11_PARSE(command, argc, argv);
    // A last level below the first is raised to it: from 8 to 3 plays level 8 alone.
    options.to = std::max(options.to, options.from);

    // Set before any level is played, so that no error is missed. Errors go to stderr, which keeps
    // the figures on stdout readable by other programs; lesser messages are dropped.
    Log::SetSink([](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) return;
        ++problems;
        fmt::print(stderr, "{}\n", message);
    });
    RegisterAllComponents();
    if (options.soak > 0) {
        Soak(options);
    } else if (options.effort) {
        PrintEffort(options);
    } else {
        PrintWinRates(options);
    }
    return problems == 0 ? 0 : 1;
}
