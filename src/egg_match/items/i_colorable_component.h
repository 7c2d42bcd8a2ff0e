#pragma once

#include <vector>

#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

/// Follows the colour of the piece that it is part of.
class IColorChangable {
public:
    virtual void OnColorChanged(int color) = 0;

protected:
    ~IColorChangable() = default;
};

/// Holds a piece's colour and shows the sprite for it.
class IColorableComponent : public Component {
public:
    void Load(const Element& element) override;
    void OnCreate() override;

    /// By colour: the level's own set, or else the first.
    const std::vector<Sprite>& GetSprites(int level) const;
    /// Does nothing for a colour without a sprite. A multicolour shows the colour but does not take it.
    void SetColor(int value);
    void RandomizeColor();

    int color = 0;

private:
    struct SpritePerLevel {
        int level = 1;
        std::vector<Sprite> Sprites;
    };

    std::vector<SpritePerLevel> Sprites;
    std::vector<IColorChangable*> iColorChangables;
};

}  // namespace egg_match
