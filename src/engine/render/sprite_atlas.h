#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

/// Premultiplied RGBA pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The bitmap with its outermost pixels repeated once all round, so that filtering at an edge never reaches a
/// neighbour in the atlas. Safe on any thread.
Bitmap WithRim(const Bitmap& bitmap);

/// The pages that rasterised sprites share, filled shelf by shelf. A large sprite has a page of its own, just its size.
class SpriteAtlas {
public:
    static constexpr int largestSide = 2040;
    static constexpr int pageSide = 2048;
    /// The texels that the pages may hold before `Trim` starts afresh: a few screens' worth.
    static constexpr std::int64_t texelBudget = std::int64_t{2} * pageSide * pageSide;

    static SpriteAtlas& Shared();

    /// Copies a bitmap in. `used` is the part of it, in pixels from its top left, that the region is to cover.
    Sprite::Region Add(const Bitmap& bitmap, Vec2 used) { return AddWithRim(WithRim(bitmap), used); }
    /// The same for a bitmap that has its rim already, which it takes over.
    Sprite::Region AddWithRim(Bitmap&& block, Vec2 used);

    /// Between frames: starts afresh when the pages have outgrown their budget. Sprites come back as they are drawn.
    void Trim();
    /// Changes when `Trim` has made all earlier regions void.
    int Generation() const { return generation; }
    /// The texels of every page, shared or not.
    std::int64_t Texels() const { return texels; }

private:
    struct Shelf {
        Texture* page = nullptr;
        int y = 0, height = 0;
        int filled = 0;
    };

    Shelf& ShelfFor(int width, int height);
    Texture& NewPage(int width, int height);

    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    int lastPageFilled = 0;  // rows
    int generation = 0;
    std::int64_t texels = 0;
};

}  // namespace engine
