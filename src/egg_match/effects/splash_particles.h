#pragma once

#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

/// The burst of shell where a piece was destroyed.
class SplashParticles : public Component {
public:
    /// Picks the shell of a colour, or a plain one for a piece that has none, and the picture that pops.
    void SetColor(int color, Sprite picture);
};

}  // namespace egg_match
