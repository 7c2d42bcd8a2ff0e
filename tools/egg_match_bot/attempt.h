#pragma once

#include <functional>
#include <stdexcept>

#include "egg_match/prelude.h"
#include "egg_match_bot/move_chooser.h"

namespace egg_match {

class LevelManager;

/// A rule of the board has been broken.
struct BrokenRule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One try at a level on a board of its own, played with the pointer. After every move it checks that the turn has
/// ended and left a sound board, and throws `BrokenRule` if not.
class Attempt : public Tracked {
public:
    /// Runs until play begins.
    Attempt(int level, std::uint64_t seed, float frameSeconds = 1.f / 60);
    ~Attempt();

    /// Plays to the end, and checks that there was exactly one outcome. True for a win.
    bool Play();
    /// Makes the move that looks best, or waits for the reshuffle.
    void PlayMove();
    void Drag(Move move);
    void Tap(Cell at);
    /// Runs until the player could move again or the level has ended, and checks the board.
    void Settle();
    void Run(float seconds);

    LevelManager& Manager() const;
    bool Ended() const { return wins + losses > 0; }

    int wins = 0;
    int losses = 0;
    int turns = 0;
    float secondsPlayed = 0;
    int scoreAtGoal = 0;               // before the fireworks of a win
    bool skipsWin = false;             // taps the fireworks away
    std::function<void()> beforeMove;  // a chance to tamper with the resting board

private:
    void Step();
    void CheckBoard() const;
    Vec2 OnScreen(Cell at) const;

    Handle<Node> scene;
    MoveChooser chooser;
    float frameSeconds;
};

}  // namespace egg_match
