/*
 * Shows the sprite whose place in the set matches the new colour. If the element listed no
 * sprites, the set is taken from the colourable component above on a colour change and then kept.
 */
#include "egg_match/items/nested_color.h"

#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {

void NestedColor::Load(const Element& element) {
    for (const std::string& name : element.Get("sprites", std::vector<std::string>{}))
        Sprites.push_back(Sprite::Find(name));
}

void NestedColor::OnColorChanged(int color) {
    if (Sprites.empty())
        Sprites = node().FindAbove<IColorableComponent>()->GetSprites(LevelManager::Instance->currentLevel);
    Get<SpriteRenderer>().sprite = TryGetElement(Sprites, color);
}

}  // namespace egg_match
