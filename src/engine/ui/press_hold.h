#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class HoldsMovedButtons;
class Node;

/// Parts of the interface that take no press for a moment after they turn up under the pointer: a window that opened
/// by itself, or a button that has just slid into a new place. A finger that was already on its way meant what was
/// there before, so its press goes to nothing, neither to them nor to what lies beneath.
class PressHold {
public:
    /// About the time a finger takes to land once its player has seen what it aimed at change.
    static constexpr float settleSeconds = 0.3f;

    /// For `seconds`, a press on the node or below it goes to nothing.
    static void Hold(const Node& node, float seconds = settleSeconds);
    /// Whether a press on this node is to go to nothing.
    static bool Holds(const Node* hit);
    /// At the end of a frame, once the layouts have placed everything.
    static void AfterLayout();
    /// True while something runs that the player did not ask for just then, such as an action after a delay: a
    /// window that it opens is held.
    static bool Unbidden() { return unbidden > 0; }

    /// Marks what runs while it lives as unbidden.
    struct ByItself {
        ByItself() { ++unbidden; }
        ~ByItself() { --unbidden; }
        ByItself(const ByItself&) = delete;
        ByItself& operator=(const ByItself&) = delete;
    };

private:
    friend class HoldsMovedButtons;

    struct Held {
        Handle<Node> node;
        double until = 0;  // real seconds
    };
    static inline std::vector<Held> held;
    static inline std::vector<HoldsMovedButtons*> watchers;
    static inline int unbidden = 0;
};

/// Holds each button below this node that has just appeared or moved, as a column that closes up moves its buttons
/// under a finger.
class HoldsMovedButtons : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PressHold;

    struct Placed {
        Handle<Node> node;
        Vec3 where{0};
        bool seen = false;  // in this look
    };
    /// Holds what appeared or moved since the last look, which is taken at the end of every frame.
    void Notice();

    std::vector<Placed> placed;
    bool looked = false;  // since it came into view
};

}  // namespace engine
