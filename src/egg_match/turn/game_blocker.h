#pragma once

#include "egg_match/turn/level_manager.h"

namespace egg_match {

/// While a node with this is shown, nothing falls.
class GameBlocker : public Component {
public:
    void OnEnable() override {
        manager = LevelManager::Instance;
        manager->_stopFall.emplace_back(this);
    }

    void OnDisable() override {
        // A blocker that is being destroyed may already count as gone.
        if (manager)
            std::erase_if(manager->_stopFall,
                          [this](const Handle<GameBlocker>& blocker) { return !blocker || blocker == this; });
        Remove();
    }

private:
    Handle<LevelManager> manager;
};

}  // namespace egg_match
