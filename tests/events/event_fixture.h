#pragma once

#include "engine/core/input.h"
#include "engine/core/number_text.h"
#include "engine/ui/interface.h"
#include "services/ads/zt_ad_mgr.h"
#include "support/game_test.h"

/// A game in which both events are running, on their first ten models and past their tutorials.
class EventTest : public GameTest {
protected:
    static constexpr int today = 1803859200;  // the midnight before the test clock's start
    static constexpr int day = 86400;

    EventTest() {
        Play("set 1_Floor_1 int 5");
        for (const char* event : {"MG", "CB"}) {
            Play(engine::Format("set {0}_START_TIME string {1}\nset {0}_START_ID int 1\nset {0}_GUIDE_ID int 3", event,
                                today));
        }
    }

    /// Starts past the quiet first minute in which no advertisement comes unasked, and taps an event's button.
    void EnterWithAdvertisementsDue(const char* eventButton) {
        Play(engine::Format("set AD_IS_FIRST_OPEN int -1\nstart\nwait 61\ntap {0}\nwait 0.3", eventButton));
    }
    /// An advertisement that the player did not ask for, as the game's pacing brings one.
    static void ShowUnasked() { ZTAdMgr::Instance().ShowInterstitialAD("EventTest", true); }
    /// "X,Y" in pixels from the top left: a press there is not refused when something covers the node.
    static std::string PixelsOf(std::string_view path) {
        const auto centre = engine::Interface::ScreenCentre(Find(path)).value();
        return engine::Format("{0},{1}", centre.x, engine::Screen::Height() - centre.y);
    }

    /// Before `start`: the animals on the first places of "MG" or "CB".
    void Seed(const char* event, std::initializer_list<int> ids) {
        int place = 0;
        for (const int id : ids) {
            Play(engine::Format("set 1_{1}_{0}_FLOOR_LV int 1\nset 1_{1}_{0}_ANIMAL_ID int {2}", event, ++place, id));
        }
    }
};
