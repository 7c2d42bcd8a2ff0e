/*
 * Packs premultiplied bitmaps into shared textures and hands back the texture coordinates where
 * each one landed. A block that already has its rim goes to a page of its own when large, and
 * otherwise to the end of a shelf, a horizontal strip that fills from left to right. Regions hold
 * raw pointers to the pages, so they last only until `Trim` drops the pages and raises the
 * generation.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>

namespace engine {
namespace {

// Compared with the rim included: a sprite 511 pixels wide makes a block of 513 and gets its own
// page.
constexpr int ownPageSide = 512;    // a block with a side above this takes a page of its own
constexpr int shelfStep = 16;       // shelf heights are multiples of this, so that similar sprites share one
constexpr float shelfSlack = 1.5f;  // how much taller than a sprite its shelf may be
constexpr std::size_t pixelBytes = 4;

}  // namespace

// Rows -1 and `height` clamp to the first and last row, which repeats them; a 3 by 2 bitmap
// becomes 5 by 4. The bitmap needs at least one pixel.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap result{bitmap.width + 2, bitmap.height + 2, {}};
    result.pixels.reserve(pixelBytes * result.width * result.height);
    const std::size_t rowBytes = pixelBytes * bitmap.width;
    for (int y = -1; y <= bitmap.height; ++y) {
        const std::uint8_t* row = &bitmap.pixels[rowBytes * std::clamp(y, 0, bitmap.height - 1)];
        result.pixels.insert(result.pixels.end(), row, row + pixelBytes);
        result.pixels.insert(result.pixels.end(), row, row + rowBytes);
        result.pixels.insert(result.pixels.end(), row + rowBytes - pixelBytes, row + rowBytes);
    }
    return result;
}

SpriteAtlas& SpriteAtlas::Shared() {
    static SpriteAtlas atlas;
    return atlas;
}

Sprite::Region SpriteAtlas::AddWithRim(Bitmap&& block, Vec2 used) {
    if (block.width > ownPageSide || block.height > ownPageSide) {
        Texture& page = NewPage(block.width, block.height);
        const Vec2 size(block.width, block.height);
        page.Update(0, 0, block.width, block.height, std::move(block.pixels));
        // Adding one steps over the rim. Since v grows downwards, the bottom left corner takes
        // `used.y` and the top right one takes 0.
        return {&page, (Vec2(1) + Vec2(0, used.y)) / size, (Vec2(1) + Vec2(used.x, 0)) / size};
    }
    Shelf& shelf = ShelfFor(block.width, block.height);
    shelf.page->Update(shelf.filled, shelf.y, block.width, block.height, block.pixels.data());
    const Vec2 topLeft(shelf.filled + 1, shelf.y + 1);
    shelf.filled += block.width;
    return {shelf.page, (topLeft + Vec2(0, used.y)) / float{pageSide}, (topLeft + Vec2(used.x, 0)) / float{pageSide}};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
    // Rounds up: a height of 34 gives 48, and shelves from 48 to 72 then suit.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * shelfSlack;
        if (suits && shelf.filled + width <= pageSide) return shelf;
    }
    // Pages of single large blocks never enter `shelves`, so the last shelf always lies on the
    // newest shared page, the one that `lastPageFilled` measures.
    if (!shelves.empty() && lastPageFilled + shelfHeight <= pageSide) {
        shelves.push_back({shelves.back().page, lastPageFilled, shelfHeight});
        lastPageFilled += shelfHeight;
        return shelves.back();
    }
    // Before a new page, any taller shelf with room will do.
    Shelf* roomiest = nullptr;
    // Picks the lowest shelf that is tall enough, to waste the fewest rows.
    for (Shelf& shelf : shelves) {
        if (shelf.height >= shelfHeight && shelf.filled + width <= pageSide &&
            (!roomiest || shelf.height < roomiest->height)) {
            roomiest = &shelf;
        }
    }
    if (roomiest) return *roomiest;
    shelves.push_back({&NewPage(pageSide, pageSide), 0, shelfHeight});
    lastPageFilled = shelfHeight;
    return shelves.back();
}

Texture& SpriteAtlas::NewPage(int width, int height) {
    pages.push_back(std::make_unique<Texture>(width, height));
    texels += std::int64_t{width} * height;
    return *pages.back();
}

void SpriteAtlas::Trim() {
    if (texels <= texelBudget) return;
    shelves.clear();
    pages.clear();
    lastPageFilled = 0;
    texels = 0;
    ++generation;
}

}  // namespace engine
