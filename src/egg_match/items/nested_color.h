#pragma once

#include "egg_match/items/i_colorable_component.h"

namespace egg_match {

/// A further sprite of a piece that takes the piece's colour, from a set of its own or else from the piece's.
class NestedColor : public Component, public IColorChangable {
public:
    void Load(const Element& element) override;
    void OnColorChanged(int color) override;

private:
    std::vector<Sprite> Sprites;
};

}  // namespace egg_match
