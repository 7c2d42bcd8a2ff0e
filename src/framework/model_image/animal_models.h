#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "framework/prelude.h"
#include "framework/shared_enums.h"

namespace Zentra {
class ZTModelImage;
}

/// A place in a window for one animal of any kind: a "ModelImage_" child for each kind, framed to suit it.
class AnimalModels {
public:
    AnimalModels() = default;
    explicit AnimalModels(const Node& holder);

    /// Breed 0 only chooses the kind. `modelName` replaces the breed's usual model.
    void Show(AnimalType type, int breed, std::string_view modelName = {}) const;

private:
    std::vector<std::pair<AnimalType, Handle<Zentra::ZTModelImage>>> images;
};
