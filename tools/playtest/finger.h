#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace playtest {

class Session;

/// Touches the screen through the game's own input. Positions are pixels from the bottom left.
class Finger {
public:
    /// Where a script's POINT is, and what would keep a tap there from reaching it.
    struct Aim {
        engine::Vec2 position{0};
        std::string obstacle;  // empty when there is none
    };

    explicit Finger(Session& session) : session(session) {}

    /// Where a press on the POINT would go.
    static Aim AimAt(std::string_view point);
    /// The same for the end of a drag, which may be covered or off screen.
    static Aim Locate(std::string_view point);

    void Tap(engine::Vec2 target);
    void Press(engine::Vec2 target);
    void Move(engine::Vec2 target, double seconds);
    void Release();
    bool IsDown() const { return down; }

private:
    Session& session;
    engine::Vec2 position{0};
    bool down = false;
};

}  // namespace playtest
