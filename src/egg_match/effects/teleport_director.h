#pragma once

#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

/// The mouth of a teleport, which gulps when a piece passes.
class TeleportDirector : public Component {
public:
    void Load(const Element& element) override;

    void SetTeleport(bool enter);
    void StartTeleport();

private:
    Sprite entranceSprite, exitSprite;
};

}  // namespace egg_match
