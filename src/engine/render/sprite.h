#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// A picture from `assets/Atlas/<pack>/<name>.svg`, or none. A small value: copies of one sprite compare equal.
class Sprite {
public:
    /// The margins that keep their size when the sprite is stretched, in native units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool Any() const { return left + top + right + bottom > 0; }
    };

    /// Where a rasterised sprite lies: the texture coordinates of its bottom left and top right corners.
    struct Region {
        const Texture* texture = nullptr;
        Vec2 uvMin{0, 0};
        Vec2 uvMax{1, 1};
        /// Whether the middle, between the border (the whole picture when there is none), is opaque, together with
        /// the ring of pixels around it that filtering blends in: drawn there, the sprite hides what lies behind.
        bool opaqueMiddle = false;
    };

    Sprite() = default;

    /// The sprite of a name such as "UI/coin_02". A missing or malformed file is logged once and gives no sprite; an
    /// empty name gives none silently.
    static Sprite Find(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// "UI/coin_02"; empty for no sprite.
    const std::string& Name() const;
    /// The width and height written in the file.
    Vec2 Size() const;
    Border Slice() const;

    /// Rasterises the sprite, if need be, finely enough for `scale` screen pixels per native unit. The region holds
    /// for the current frame.
    Region Rasterised(float scale) const;
    /// Starts rasterising the sprite for `scale` on another thread, if need be, so that `Rasterised` finds it ready
    /// later. For a sprite that is out of view for now.
    void RasteriseSoon(float scale) const;
    /// The sprite alone in a texture that repeats, with its top at v = 0.
    const Texture* Tiled() const;

    /// Runs `draw` once to learn which rasterisations it lacks, giving it no regions for those, and then makes them
    /// side by side. True when it lacked some: what it drew then is to be thrown away and drawn again.
    static bool RasteriseAhead(const std::function<void()>& draw);

private:
    struct Data;
    explicit Sprite(Data* data) : data(data) {}

    Data* data = nullptr;
};

/// Lets templates give sprites by name. A missing one does not fit, so the error names the template's line.
bool ParseValue(std::string_view text, Sprite& value);

}  // namespace engine
