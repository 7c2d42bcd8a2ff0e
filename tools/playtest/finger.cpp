/*
 * Turns a script's words into touches: a point, given as a node or as pixels, becomes a screen
 * position that can be pressed, dragged and released. Locate and AimAt report a point that cannot
 * be used in the aim's `obstacle`, which is empty when nothing is in the way. Each touch is
 * followed by a session step, so the game handles it before the next one.
 */
#include "playtest/finger.h"

#include <optional>

#include "engine/core/input.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "playtest/node_search.h"
#include "playtest/script_error.h"
#include "playtest/session.h"

namespace playtest {

using namespace engine;

namespace {

/// "X,Y", counted from the top left as in a picture.
std::optional<Vec2> ParsePixels(std::string_view point) {
    const auto halves = Split(point, ',');
    if (halves.size() != 2) return std::nullopt;
    const auto x = ParseFloat(halves[0]), y = ParseFloat(halves[1]);
    if (!x || !y) return std::nullopt;
    // Screen positions count upwards, so y is turned over: on a screen 1080 high, "100,80" becomes
    // 100,1000.
    return Vec2(*x, Screen::Size().y - *y);
}

std::string ObstacleAt(Vec2 position, const Node& node) {
    const std::string where =
        fmt::format("{} at {:.0f},{:.0f}", node.Path(), position.x, Screen::Size().y - position.y);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(position)) return where + " is off screen";
    if (Interface::Reaches(position, node)) return {};
    if (const Node* cover = Interface::HitAt(position)) return where + " is covered by " + cover->Path();
    // Things in a scene are found by the scene's own rays.
    return Canvas::Of(node) ? where + " takes no presses: it is clipped away, or has no image to touch" : "";
}

}  // namespace

Finger::Aim Finger::Locate(std::string_view point) {
    if (const auto pixels = ParsePixels(point)) return {*pixels};
    if (!IsVisible(point)) return {.obstacle = WhyNotVisible(point)};
    const Node& node = NodeAt(point);
    if (const auto centre = Interface::ScreenCentre(node)) return {*centre};
    return {.obstacle = node.Path() + " is off screen: no camera shows it"};
}

Finger::Aim Finger::AimAt(std::string_view point) {
    Aim aim = Locate(point);
    // Pixels name no node, so there is nothing to compare with what lies on top.
    if (aim.obstacle.empty() && !ParsePixels(point)) aim.obstacle = ObstacleAt(aim.position, NodeAt(point));
    return aim;
}

void Finger::Tap(Vec2 target) {
    Press(target);
    Release();
}

void Finger::Press(Vec2 target) {
    if (down) Fail("the finger is still down; release it first");
    down = true;
    position = target;
    Input::Press(position);
    session.Step();
}

void Finger::Move(Vec2 target, double seconds) {
    const Vec2 origin = position;
    // Even a move of 0 seconds takes one frame and reaches its target.
    const auto frames = std::max<std::int64_t>(1, Session::FramesIn(seconds));
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        // Measured from the fixed origin, so the last frame lands on the target: 0 to 100 in four
        // frames goes 25, 50, 75, 100.
        position = Lerp(origin, target, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Move(position);
        session.Step();
    }
}

void Finger::Release() {
    if (!down) Fail("the finger is not down");
    down = false;
    Input::Release(position);
    session.Step();
}

}  // namespace playtest
