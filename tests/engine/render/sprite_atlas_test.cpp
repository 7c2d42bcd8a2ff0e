#include "engine/render/sprite_atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::int64_t page = std::int64_t{SpriteAtlas::pageSide} * SpriteAtlas::pageSide;

Sprite::Region Add(SpriteAtlas& atlas, int width, int height) {
    const Bitmap bitmap{width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height, 255)};
    return atlas.Add(bitmap, Vec2(width, height));
}

TEST(SpriteAtlasTest, ALargeSpriteTakesATextureOfItsOwnSize) {
    SpriteAtlas atlas;
    const Sprite::Region small = Add(atlas, 40, 40);
    const Sprite::Region large = Add(atlas, 1100, 760);

    EXPECT_NE(large.texture, small.texture);
    EXPECT_EQ(large.texture->Width(), 1102);
    EXPECT_EQ(large.texture->Height(), 762);
    EXPECT_EQ(atlas.Texels(), page + std::int64_t{1102} * 762);
    // The rim of one texel stays outside the region.
    EXPECT_FLOAT_EQ(large.uvMin.x, 1.0f / 1102);
    EXPECT_FLOAT_EQ(large.uvMax.x, 1101.0f / 1102);
    EXPECT_FLOAT_EQ(large.uvMin.y, 761.0f / 762);
    EXPECT_FLOAT_EQ(large.uvMax.y, 1.0f / 762);
}

TEST(SpriteAtlasTest, ShortSpritesFillTallShelvesBeforeANewPage) {
    SpriteAtlas atlas;
    // Four shelves of 512 rows take the first page's height: three are full, the last holds one sprite.
    const Texture* first = Add(atlas, 510, 510).texture;
    for (int i = 1; i < 13; ++i) ASSERT_EQ(Add(atlas, 510, 510).texture, first);
    // Far shorter sprites suit none of those shelves, but the last has room for fifteen.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Add(atlas, 100, 20).texture, first) << i;
    EXPECT_EQ(atlas.Texels(), page);
    EXPECT_NE(Add(atlas, 100, 20).texture, first);
}

TEST(SpriteAtlasTest, StartsAfreshOnlyOverItsBudget) {
    SpriteAtlas atlas;
    while (atlas.Texels() < SpriteAtlas::texelBudget) Add(atlas, 510, 510);
    atlas.Trim();
    EXPECT_EQ(atlas.Generation(), 0);
    EXPECT_EQ(atlas.Texels(), SpriteAtlas::texelBudget);

    Add(atlas, 900, 900);
    atlas.Trim();
    EXPECT_EQ(atlas.Generation(), 1);
    EXPECT_EQ(atlas.Texels(), 0);
    EXPECT_EQ(Add(atlas, 10, 10).texture->Width(), SpriteAtlas::pageSide);
}

}  // namespace
}  // namespace engine
