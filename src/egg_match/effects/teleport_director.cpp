/*
 * Gives a teleport its entrance or exit picture and plays its gulp, with a timed callback.
 */
#include "egg_match/effects/teleport_director.h"

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {

void TeleportDirector::Load(const Element& element) {
    entranceSprite = Sprite::Find(element.Text("entrance"));
    exitSprite = Sprite::Find(element.Text("exit"));
    element.Read("endKey", endKey);
}

void TeleportDirector::SetTeleport(bool enter) {
    Get<SpriteRenderer>("Mouth").sprite = enter ? entranceSprite : exitSprite;
}

void TeleportDirector::StartTeleport(std::function<void()> callback) {
    Get<Animator>().Play("pass");
    // The callback waits for endKey seconds, not for the animation's end; without one, only the
    // animation plays.
    if (callback) Invoke(endKey, std::move(callback));
}

}  // namespace egg_match
