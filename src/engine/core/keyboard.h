#pragma once

#include <set>

namespace engine {

/// The keys that are down, by their lower-case character. Only development aids read them.
class Keyboard {
public:
    static bool Held(int key) { return held.contains(key); }

    /// Called by the host.
    static void SetHeld(int key, bool down) {
        if (down) {
            held.insert(key);
        } else {
            held.erase(key);
        }
    }

private:
    static inline std::set<int> held;
};

}  // namespace engine
