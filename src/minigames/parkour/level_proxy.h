#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "minigames/parkour/level_view.h"

namespace ParkourGame {

/// The track. The row stays where it is: segments scroll under it and are laid anew ahead, until the finish comes.
class LevelProxy : public Component {
public:
    static constexpr float levelOffsetZ = 20;  // a segment's length
    static constexpr float levelSpeed = 5;     // units a second

    void StartGame(bool start);
    void Retry();
    void Clear();
    void OnUpdate();

    /// Rolls on a little, which brings the platform to where the chickens land.
    void CompleteShow();
    /// Lights the fireworks.
    void Complete();

private:
    static constexpr int maxShowLevelCount = 5;
    static constexpr float gameTime = 30;  // seconds
    static constexpr int maxCount =
        static_cast<int>(gameTime / (levelOffsetZ / levelSpeed));  // segments before the finish
    static constexpr float completeDis = 2;

    void ResetLevelView(LevelView& view);
    static int GetRandomLv();

    std::deque<LevelView> viewList;
    LevelView* finalLevel = nullptr;
    int curCount = 0;  // segments laid so far
};

}  // namespace ParkourGame
