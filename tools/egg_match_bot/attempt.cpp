/*
 * Plays one level with simulated touches and checks the board whenever it comes to rest. The
 * constructor seeds the random numbers, puts up the scene and settles it; PlayMove then chooses a
 * swap, drags it and settles again. Listeners on the level's events keep the counts of wins,
 * losses and turns, which Ended and the checks read. Waiting is done in fixed frames through Step,
 * so times here are simulated seconds.
 */
#include "egg_match_bot/attempt.h"

#include <set>

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/items/item.h"
#include "egg_match/matching/combine_manager.h"
#include "egg_match/turn/level_manager.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace egg_match {
namespace {

// Seconds.
constexpr float longestTurn = 240;
constexpr float thinkingTime = 2;  // spent only where the clock runs
constexpr float afterTheEnd = 2;

constexpr int mostReshuffles = 40;

void Require(bool holds, std::string_view rule, const Square* square = nullptr) {
    if (!holds) throw BrokenRule(square ? Format("{0} at {1},{2}", rule, square->col, square->row) : std::string(rule));
}

/// Whether a piece could get to an empty square, along its line or from the side.
bool IsReachable(const Square& square) {
    if (!square.CanGoInto()) return false;
    if (square.IsItemAbove() || (square.linkedEnterSquare && !square.IsHaveSolidAbove())) return true;
    // Looks at the two squares one step upstream and one to the side. For a square filled from
    // above, these are its upper diagonal neighbours.
    return std::ranges::any_of(std::array{square.direction.Turned(), -square.direction.Turned()}, [&](Cell side) {
        const Square* feeder = square.field->GetSquare(square.GetCell() - square.direction + side);
        return feeder && feeder->GetItem() && feeder->CanGoOut() && feeder->direction == square.direction;
    });
}

}  // namespace

Attempt::Attempt(int level, std::uint64_t seed, float frameSeconds) : chooser(seed), frameSeconds(frameSeconds) {
    // Seeded before the scene exists, so that whatever the level draws at its start can be
    // repeated.
    Random::Seed(seed);
    scene = Scene::Instantiate("Prefab/EggMatch/Match3GameDemo");
    Manager().currentLevel = level;
    LevelManager::OnWin.Add(this, [this] { ++wins; });
    LevelManager::OnLose.Add(this, [this] { ++losses; });
    LevelManager::OnTurnEnd.Add(this, [this] {
        ++turns;
        // Overwritten at each turn's end, so the last turn's score remains.
        scoreAtGoal = LevelManager::Score;
    });
    Settle();
}

Attempt::~Attempt() {
    scene->Destroy();
    Scene::Step(frameSeconds);
}

LevelManager& Attempt::Manager() const {
    return scene->Get<LevelManager>();
}

void Attempt::Step() {
    // Frames spent in other states, such as the animations of a win, do not count.
    if (Manager().gameStatus == M3GameState::Playing) secondsPlayed += frameSeconds;
    Scene::Step(frameSeconds);
}

void Attempt::Run(float seconds) {
    for (float time = 0; time < seconds; time += frameSeconds) Step();
}

bool Attempt::Play() {
    while (!Ended()) PlayMove();
    // Runs on after the first outcome, so that a second one arriving late is still counted by the
    // check below.
    Run(afterTheEnd);
    Require(wins + losses == 1, "the attempt has more than one outcome");
    return wins == 1;
}

void Attempt::PlayMove() {
    LevelManager& manager = Manager();
    if (manager.levelData.IsTimed()) Run(thinkingTime);
    Settle();
    if (beforeMove && !Ended()) beforeMove();

    // Goes round again only when no move was found. `beforeMove` may have ended the level, hence
    // the test before the first round.
    for (int reshuffles = 0; !Ended(); ++reshuffles) {
        if (const std::optional<Move> move = chooser.Choose()) {
            const int moves = manager.moveID, turnsBefore = turns;
            Drag(*move);
            Settle();
            Require(Ended() || manager.moveID == moves + 1, "a possible move was refused");
            Require(Ended() || turns == turnsBefore + 1, "a move did not make exactly one turn");
            return;
        }
        Require(reshuffles < mostReshuffles, "no move becomes possible");
        // Settle returns at once on a resting board, so this gives the reshuffle time to begin.
        Run(1.5f);
        Settle();
    }
}

Vec2 Attempt::OnScreen(Cell at) const {
    return Manager().m_camera->WorldToScreen(Manager().field().GetSquare(at)->node().Position());
}

void Attempt::Drag(Move move) {
    // Press, move and release each get a frame of their own.
    Input::Press(OnScreen(move.from));
    Step();
    Input::Move(OnScreen(move.to));
    Step();
    Input::Release(OnScreen(move.to));
    Step();
}

void Attempt::Tap(Cell at) {
    Drag({at, at});
}

void Attempt::Settle() {
    const LevelManager& manager = Manager();
    for (float time = 0; !Ended(); time += frameSeconds) {
        // Tested before stepping, so a board already at rest passes without losing a frame.
        if (manager.gameStatus == M3GameState::Playing && !manager.IsBusy() && !manager.DragBlocked())
            return CheckBoard();
        Require(time < longestTurn, "the turn does not end");
        if (skipsWin && manager.gameStatus == M3GameState::PreWinAnimations) Tap({});
        Step();
    }
}

void Attempt::CheckBoard() const {
    const FieldBoard& field = Manager().field();
    std::set<const Item*> seated;
    for (const Square* square : field.squaresArray) {
        const Item* item = square->GetItem();
        if (!item) {
            Require(!IsReachable(*square), "a square stays empty", square);
            continue;
        }
        // Catches both a piece that names another square as its own and one that two squares hold.
        Require(item->square == square && seated.insert(item).second, "a piece has two squares", square);
        Require(item->Running() && item->IsAtRest() && square->CanGoInto(), "a piece is not at rest", square);
        const float offset = glm::distance(Vec2(item->node().LocalPosition()), square->GetPosition());
        Require(offset < field.squareWidth / 4, "a piece stands beside its square", square);
    }
    // The reverse of the loop above: it starts from the pieces in the scene and looks for their
    // squares. Those not running are passed over.
    for (const Handle<Item>& item : field.node().FindAllBelow<Item>()) {
        Require(!item->Running() || seated.contains(item.Ptr()), "a piece is shown that has no square");
    }
    Require(!Manager().StopFall(), "falling is still held up");
    Require(Manager().GetCombineManager().GetCombines(field).empty(), "a match is left standing");
}

}  // namespace egg_match
