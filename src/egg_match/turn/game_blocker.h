#pragma once

#include "egg_match/turn/level_manager.h"

namespace egg_match {

/// While a node with this is shown, nothing falls.
class GameBlocker : public Component {
public:
    void OnEnable() override {
        manager = LevelManager::Instance;
        manager->_stopFall.push_back(this);
    }

    void OnDisable() override {
        if (manager) std::erase(manager->_stopFall, this);
        Remove();
    }

private:
    Handle<LevelManager> manager;
};

}  // namespace egg_match
