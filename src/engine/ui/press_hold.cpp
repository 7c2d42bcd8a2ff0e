/*
 * Keeps a shared list of held nodes with the real time at which each hold ends, and checks a
 * pressed node and its ancestors against it. Enabled watchers sit in a second shared list.
 * AfterLayout has each of them compare the world positions of its buttons with the previous look
 * and hold those that are new or moved.
 */
#include "engine/ui/press_hold.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace engine {

void PressHold::Hold(const Node& node, float seconds) {
    const double until = Clock::RealTime() + seconds;
    const auto entry = std::ranges::find_if(held, [&](const Held& item) { return item.node == &node; });
    if (entry != held.end()) {
        // A shorter hold does not cut a longer one: a node held until 10.5 stays so when 10.3 is
        // asked for.
        entry->until = std::max(entry->until, until);
    } else {
        held.push_back({const_cast<Node&>(node), until});
    }
}

void PressHold::AfterLayout() {
    for (HoldsMovedButtons* watcher : watchers) watcher->Notice();
}

bool PressHold::Holds(const Node* hit) {
    const double now = Clock::RealTime();
    std::erase_if(held, [now](const Held& item) { return !item.node || item.until <= now; });
    for (; hit; hit = hit->Parent()) {
        if (std::ranges::any_of(held, [hit](const Held& item) { return item.node == hit; })) return true;
    }
    return false;
}

void HoldsMovedButtons::OnEnable() {
    // With the old places forgotten, the first look after enabling only records the buttons.
    placed.clear();
    looked = false;
    PressHold::watchers.push_back(this);
}

void HoldsMovedButtons::OnDisable() {
    std::erase(PressHold::watchers, this);
}

void HoldsMovedButtons::Notice() {
    // Marks are cleared first, so that buttons which the walk misses or finds inactive are dropped
    // at the end.
    for (Placed& item : placed) item.seen = false;
    for (const Handle<Node>& below : node().Descendants()) {
        const Button* button = below->Peek<Button>();
        if (!button || !below->ActiveInTree()) continue;
        const Vec3 where = below->LocalToWorld({0, 0, 0});
        const auto entry = std::ranges::find_if(placed, [&](const Placed& item) { return item.node == below; });
        if (entry == placed.end()) {
            placed.push_back({below, where, true});
        } else if (entry->seen = true; entry->where == where) {
            continue;
        } else {
            entry->where = where;
        }
        // What stands there as the whole comes into view has not moved under anybody's finger.
        if (looked) PressHold::Hold(*below);
    }
    looked = true;
    // A button that went away counts as new when it comes back.
    std::erase_if(placed, [](const Placed& item) { return !item.seen; });
}

}  // namespace engine
