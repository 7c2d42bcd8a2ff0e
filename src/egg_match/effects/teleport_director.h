#pragma once

#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

/// The mouth of a teleport, which gulps when a piece passes.
class TeleportDirector : public Component {
public:
    void Load(const Element& element) override;

    void SetTeleport(bool enter);
    /// `callback` runs at the moment when the piece shows again.
    void StartTeleport(std::function<void()> callback = {});

private:
    Sprite entranceSprite, exitSprite;
    float endKey = 0.1f;  // seconds
};

}  // namespace egg_match
