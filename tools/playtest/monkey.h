#pragma once

#include "engine/core/math.h"

namespace playtest {

class Finger;
class Session;

/// A player without a plan: it taps, drags, watches or skips advertisements and leaves the game, by the session's dice.
class Monkey {
public:
    Monkey(Session& session, Finger& finger) : session(session), finger(finger) {}

    void Play(double seconds);

private:
    void Act();
    void TapButton();
    void Drag();
    void Leave();
    engine::Vec2 AnyPoint();
    bool Chance(float share);

    Session& session;
    Finger& finger;
};

}  // namespace playtest
