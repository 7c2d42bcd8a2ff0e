#include "egg_match/effects/teleport_director.h"

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {

void TeleportDirector::Load(const Element& element) {
    entranceSprite = Sprite::Find(element.Text("entrance"));
    exitSprite = Sprite::Find(element.Text("exit"));
}

void TeleportDirector::SetTeleport(bool enter) {
    Get<SpriteRenderer>("Mouth").sprite = enter ? entranceSprite : exitSprite;
}

void TeleportDirector::StartTeleport() {
    Get<Animator>().Play("pass");
}

}  // namespace egg_match
