/*
 * Gathers pointer events as they arrive and shows them to the game frame by frame: Move, Press,
 * Release and Scroll only record, and BeginFrame alone changes what the reading methods return.
 */
#include "engine/core/input.h"

#include <deque>
#include <utility>

namespace engine {
namespace {

struct Edge {
    bool down;
    Vec2 position;
};

struct Pointer {
    std::deque<Edge> edges;
    Vec2 reported{0}, position{0};
    float reportedWheel = 0, wheel = 0;
    bool held = false, wasHeld = false;
} pointer;

}  // namespace

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

Vec2 Input::Position() {
    return pointer.position;
}
bool Input::Pressed() {
    return pointer.held && !pointer.wasHeld;
}
bool Input::Held() {
    return pointer.held;
}
bool Input::Released() {
    return pointer.wasHeld && !pointer.held;
}
float Input::Wheel() {
    return pointer.wheel;
}

void Input::Move(Vec2 position) {
    pointer.reported = position;
}

void Input::Press(Vec2 position) {
    pointer.edges.push_back({true, position});
    Move(position);
}

void Input::Release(Vec2 position) {
    pointer.edges.push_back({false, position});
    Move(position);
}

void Input::Scroll(float notches) {
    pointer.reportedWheel += notches;
}

// Takes one press or release per frame, so a click that begins and ends between two frames still
// shows as Pressed in one frame and Released in the next.
void Input::BeginFrame() {
    pointer.wasHeld = pointer.held;
    pointer.wheel = std::exchange(pointer.reportedWheel, 0);
    pointer.position = pointer.reported;
    if (pointer.edges.empty()) return;
    pointer.held = pointer.edges.front().down;
    // The pointer may have moved on since, but the press or release counts where it happened.
    pointer.position = pointer.edges.front().position;
    pointer.edges.pop_front();
}

}  // namespace engine
