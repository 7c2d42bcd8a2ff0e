/*
 * Fills the shared target kinds and a level's target entries from their elements, with the sprites
 * taken from the "icon" text of the child elements in their order.
 */
#include "egg_match/targets/target_container.h"

#include "egg_match/prelude.h"
#include "engine/assets/element.h"

namespace egg_match {
namespace {

std::vector<Sprite> ReadSprites(const Element& element) {
    std::vector<Sprite> sprites;
    for (const Element& child : element.children) sprites.push_back(Sprite::Find(child.Text("icon")));
    return sprites;
}

}  // namespace

void TargetContainer::Load(const Element& element) {
    element.Read("name", name);
    element.Read("description", description);
    element.Read("failed", failed);
    element.Read("collectAction", collectAction);
    element.Read("setCount", setCount);
    element.Read("canSwithSublevel", CanSwithSublevel);
    element.Read("counts", targetTemplate);
    defaultSprites = ReadSprites(element);
}

void TargetObject::Load(const Element& element) {
    element.Read("type", targetType);
    element.Read("count", count);
    element.Read("notFinishUntilMoveOut", NotFinishUntilMoveOut);
    element.Read("showTheScore", ShowTheScore);
    // Without child elements this list stays empty, and TargetCounter then takes the kind's
    // defaultSprites. Otherwise the first sprite becomes the counter's icon, so the order of the
    // children matters.
    sprites = ReadSprites(element);
}

}  // namespace egg_match
