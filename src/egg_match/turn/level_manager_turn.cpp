// The turn loop, the decision at its end, and the reshuffle.
#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/kinds/item_time_bomb.h"
#include "egg_match/matching/ai.h"
#include "egg_match/matching/combine_manager.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "egg_match/turn/waits.h"

namespace egg_match {
namespace {

using enum M3GameState;

constexpr int shortestCombo = 3;
constexpr int mostDeals = 20;

// Seconds.
constexpr float pauseBeforeReshuffle = 1;
constexpr float reshuffleTime = 0.5f;
constexpr float regrowTime = 0.3f;

}  // namespace

// Only one loop runs at a time. A call during a running loop just raises checkMatchesAgain, which
// keeps that loop from ending on its current pass.
void LevelManager::FindMatches() {
    checkMatchesAgain = true;
    if (!std::exchange(findMatchesStarted, true)) StartRoutine(FallingDown());
}

Routine LevelManager::FallingDown() {
    thrivingBlockDestroyed = false;
    combo = destLoopIterations = 0;
    AI::Instance->allowShowTip = false;

    while (true) {
        // At least a frame a pass: some passes find nothing to wait for, such as one held up by a new bonus.
        co_await NextFrame();
        ++destLoopIterations;
        // Lowered before the waits, so that a FindMatches call made during any of them still earns
        // another pass.
        checkMatchesAgain = false;
        const std::vector<ItemRef> marked = ItemRef::To(Where(field().GetItems(false, {}, true), &Item::destroyNext));
        if (!marked.empty()) co_await WaitWhileDestroyPipeline(marked);
        co_await WaitWhileDestroying();
        co_await Until([this] { return !StopFall(); });
        co_await WaitWhileFall();
        co_await WaitWhileCollect();

        if (animateItems.empty()) levelData.targetObject->FulfillTargets();
        field().Flow();
        // SweepBoard stands last so that it sees only a board at rest, with no switch or boost
        // under way. When it finds a combine, the next pass destroys the pieces it marked.
        if (!field().IsAtRest() || IsSwitching() || boostPending || SweepBoard()) continue;
        levelData.targetObject->CheckTargetItemsAfterDestroy();
        if (!checkMatchesAgain && animateItems.empty() && field().GetEmptySquares().empty()) break;
    }

    SetDragBlocked(false);
    // Cleared before EndTurn, so that a FindMatches call from a turn-end listener starts a new
    // loop instead of signalling one that has finished.
    findMatchesStarted = false;
    // A turn that ends under Pause is not settled here but remembered as due. In other states
    // besides Playing, EndTurn is simply left out.
    turnEndDue = gameStatus == Pause;
    if (gameStatus == Playing) EndTurn();
}

// Marks pieces for the next pass and destroys nothing itself. Combines found on the first pass are
// left unmarked but still return true, so marking begins on the second pass and destruction on the
// third.
bool LevelManager::SweepBoard() {
    const std::vector<Combine> combines = GetCombineManager().GetCombines(field());
    for (const Combine& combine : combines) {
        if (destLoopIterations < 2 || std::ranges::any_of(combine.items, &Item::dontDestroyForThisCombine)) continue;
        ++combo;
        // One random piece whose square lets it go out carries the combine's nextType. With no
        // such piece, or a nextType of NONE, the whole combine is only marked.
        Item* heir = NextRandom(Where(combine.items, [](const Item* item) { return item->square->CanGoOut(); }));
        if (heir && combine.nextType != M3ItemsTypes::NONE) heir->nextType = combine.nextType;
        for (Item* item : combine.items) item->destroyNext = true;
    }
    return !combines.empty();
}

void LevelManager::EndTurn() {
    turnEndDue = false;
    if (std::exchange(combo, 0) >= shortestCombo) OnCombo.Emit();
    AI::Instance->CheckPossibleCombines();
    for (Item* item : field().GetItems()) item->OnNextMove();
    OnTurnEnd.Emit();
    CheckWinLose();
}

// The first rule that applies decides. At limit 0 with the targets reached the level is won, even
// if a bomb stands at 0 too. WaitForMoveOut can hold back a win only while some limit remains, and
// bombs are looked at last.
void LevelManager::CheckWinLose() {
    if (gameStatus != Playing || IsBusy()) return;
    const bool reached = levelData.IsTotalTargetReached();
    if (levelData.limit <= 0) {
        levelData.limit = 0;
        return SetGameStatus(reached ? PreWinAnimations : GameOver);
    }
    if (reached && !levelData.WaitForMoveOut()) return SetGameStatus(PreWinAnimations);
    if (currentSubLevel < GetLastSubLevel() && levelData.IsTargetReachedSublevel())
        return SetGameStatus(ChangeSubLevel);

    for (const Item* item : field().GetItems()) {
        const auto* bomb = dynamic_cast<const itemTimeBomb*>(item);
        if (bomb && bomb->timer <= 0) return SetGameStatus(BombFailed);
    }
}

void LevelManager::NoMatches() {
    if (gameStatus == Playing && !field().fieldData->noRegenLevel) StartRoutine(NoMatchesCor());
}

Routine LevelManager::NoMatchesCor() {
    SetDragBlocked(true);
    // Leaving Playing makes NoMatches ignore further calls until RegenMatches sets the state back.
    SetGameStatus(RegenLevel);
    Effects::Announce("Shuffling...");
    co_await Seconds(pauseBeforeReshuffle);

    ReGenLevel();
}

void LevelManager::ReGenLevel() {
    // Blocks again to restart the three-second timer, part of which went by during the pause in
    // NoMatchesCor.
    SetDragBlocked(true);
    StartRoutine(RegenMatches(false));
    OnLevelLoaded.Emit();
}

Routine LevelManager::RegenMatches(bool onlyFalling) {
    Effects::PlaySound("shuffle");
    for (Item* item : field().GetItems()) Tween::Scale(item->node(), 0, regrowTime).SetEase(Ease::InBack);
    // Longer than the 0.3 second shrink, so the pieces are at scale 0 when they are changed.
    co_await Seconds(reshuffleTime);
    co_await WaitWhileFall();
    if (onlyFalling) {
        field().ChangeFoundCombines(false);
    } else {
        DealAgain();
    }
    SetPreBoosts();
    for (Item* item : field().GetItems()) Tween::Scale(item->node(), Item::scale, regrowTime).SetEase(Ease::OutBack);
    if (!onlyFalling) SetDragBlocked(false);
    // Only a reshuffle that began from RegenLevel returns to Playing; any other state set in the
    // meantime is kept.
    if (gameStatus == RegenLevel) gameStatus = Playing;
}

// Deals nothing if a move already exists. Otherwise it deals up to 20 times, each time changing
// ready-made combines before asking for a hint again.
void LevelManager::DealAgain() {
    for (int deal = 0; deal < mostDeals && !AI::Instance->FindHint(); ++deal) {
        field().RegenItems();
        field().ChangeFoundCombines(false);
    }
    // Thriving blocks that leave no room for any move wither, or the board would be dealt again for ever.
    if (!AI::Instance->FindHint()) {
        for (Square* square : field().squaresArray) {
            if (square->type != M3SquareTypes::ThrivingBlock) continue;
            square->DestroyBlock();
            FindMatches();
        }
    }
}

}  // namespace egg_match
