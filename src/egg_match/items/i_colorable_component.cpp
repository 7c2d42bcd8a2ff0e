/*
 * Keeps the sprite sets of a piece, one per level entry, and turns a colour number into the
 * picture shown. Load fills the sets and OnCreate gathers the followers, after which SetColor
 * changes the sprite and passes the colour on to them.
 */
#include "egg_match/items/i_colorable_component.h"

#include "egg_match/board/color_generator.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {

void IColorableComponent::Load(const Element& element) {
    for (const Element& set : element.children) {
        SpritePerLevel& entry = Sprites.emplace_back();
        set.Read("level", entry.level);
        for (const std::string& name : set.Get("sprites", std::vector<std::string>{}))
            entry.Sprites.push_back(Sprite::Find(name));
    }
    // GetSprites falls back on the first set, so there must be one. With this empty set SetColor
    // ignores every colour.
    if (Sprites.empty()) Sprites.emplace_back();
}

// Gathered once, so followers added below the node later are not told of colour changes.
void IColorableComponent::OnCreate() {
    for (const Handle<Node>& part : node().Descendants()) {
        if (auto* follower = part->Peek<IColorChangable>()) iColorChangables.push_back(follower);
    }
}

const std::vector<Sprite>& IColorableComponent::GetSprites(int level) const {
    // Levels below 1 count as 1. With sets for 1 and 5, in that order, level 5 gets its own and
    // level 3 gets the first.
    const auto own = std::ranges::find(Sprites, std::max(level, 1), &SpritePerLevel::level);
    return (own != Sprites.end() ? *own : Sprites.front()).Sprites;
}

void IColorableComponent::SetColor(int value) {
    const std::vector<Sprite>& sprites = GetSprites(LevelManager::Instance->currentLevel);
    if (value < 0 || value >= std::ssize(sprites)) return;
    const Item* item = node().Peek<Item>();
    // Without an Item on the node just the picture and the followers change, and color keeps its
    // value.
    if (item && item->currentType != M3ItemsTypes::MULTICOLOR) color = value;
    (item ? item->GetSpriteRenderer() : *node().FindBelow<SpriteRenderer>()).sprite = sprites[value];
    for (IColorChangable* follower : iColorChangables) follower->OnColorChanged(value);
}

// The piece must already stand on a square, since the generator is handed that square.
void IColorableComponent::RandomizeColor() {
    color = ColorGenerator::GenColor(*Get<Item>().square);
    SetColor(color);
}

}  // namespace egg_match
