#pragma once

#include "engine/core/math.h"

namespace playtest {

class Finger;
class Session;

/// A player without a plan: it taps, drags, watches or skips advertisements and leaves the game, by the session's dice.
/// Once it has been out for long, it looks for a close button and aims its egg shots along the hint. It fails when a
/// balance turns negative or infinite, or when it cannot find its way back to the main screen.
class Monkey {
public:
    Monkey(Session& session, Finger& finger) : session(session), finger(finger) {}

    void Play(double seconds);

private:
    void Act();
    bool AimInBattle();
    void CheckTheGame();
    void TapButton();
    void Drag();
    void Leave();
    engine::Vec2 AnyPoint();
    bool Chance(float share);

    Session& session;
    Finger& finger;
    double lastAtHome = 0;  // seconds
};

}  // namespace playtest
