#pragma once

#include "framework/prelude.h"

namespace ParkourGame {

class LevelProxy;

/// One segment of the track, with the chickens that stand on it.
class LevelView {
public:
    static constexpr int finalLv = 0, startLv = 1, easyLv = 2, hardLv = 3;
    static constexpr int easyTypes = 4, hardTypes = 8;

    explicit LevelView(LevelProxy& track) : levelProxy(track) {}

    /// Takes a segment of that difficulty, unless it still holds one.
    void SetDistance(float distance, int lv);
    void Clear();
    void OnUpdate();
    /// Glides that much further towards the camera.
    void MoveZ(float dis);

    Handle<Node> levelGo;
    float curDis = 0;

private:
    /// What follows the difficulty in a segment's name.
    static std::string GetRandomLevelType(int lv);
    void PlaceAnimals(const Node& animals);

    LevelProxy& levelProxy;
    std::vector<Handle<Node>> animalList;
};

}  // namespace ParkourGame
