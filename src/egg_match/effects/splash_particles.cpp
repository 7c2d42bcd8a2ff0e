/*
 * Sets up a burst for one destroyed piece, choosing the shell frame before the particles start.
 */
#include "egg_match/effects/splash_particles.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {

void SplashParticles::SetColor(int color, Sprite picture) {
    auto& ps = Get<ParticleSystem>();
    const int index = color + 1;  // the first frame is the plain shell
    // Colour -1 gives frame 0 and colour 2 gives frame 3; an index past the last sprite falls back
    // to 0.
    ps.settings.frame = index < std::ssize(ps.settings.sprites) ? index : 0;
    ps.Play();
    auto& pop = Get<SpriteRenderer>("Pop");
    pop.sprite = picture;
    pop.SetEnabled(bool(picture));
}

}  // namespace egg_match
