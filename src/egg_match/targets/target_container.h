#pragma once

#include <string>
#include <vector>

#include "egg_match/level/m3_types.h"
#include "engine/render/sprite.h"

namespace engine {
class Element;
}

namespace egg_match {

/// One kind of target, from the list that all levels share.
struct TargetContainer {
    void Load(const engine::Element& element);

    std::string name;
    std::string description;  // language keys
    std::string failed;
    M3CollectingTypes collectAction = M3CollectingTypes::Destroy;
    M3SetCount setCount = M3SetCount::Manually;
    bool CanSwithSublevel = false;  // never holds back a change of board
    std::string targetTemplate;     // the piece or block that is counted
    std::vector<engine::Sprite> defaultSprites;
};

/// An entry of a level's target list.
struct TargetObject {
    void Load(const engine::Element& element);

    int targetType = 0;  // a place in the shared list
    int count = 0;
    std::vector<engine::Sprite> sprites;
    bool NotFinishUntilMoveOut = false;
    bool ShowTheScore = false;
};

/// What a level tells its target kind about one of its goals.
struct SubTargetContainer {
    std::string targetTemplate;
    int count = 0;
};

}  // namespace egg_match
