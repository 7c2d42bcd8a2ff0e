#pragma once

#include "engine/core/number_text.h"
#include "support/game_test.h"

/// The game on a save whose first factory has come far enough for the side games.
class SideGameTest : public GameTest {
protected:
    void StartWithFloors(int floors) {
        for (int floor = 1; floor <= floors; ++floor) Play(engine::Format("set 1_Floor_{0} int 5", floor));
        Play("set FeaturesOpenID int 11\nstart\nwait 0.5");
    }
    void Wait(float seconds) { Play(engine::Format("wait {0}", seconds)); }
};
