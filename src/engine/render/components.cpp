/*
 * Hands the render components to the scene registry; Model has a call of its own because it takes
 * Nested::Data, while the others share one list.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/effects/line.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"
#include "engine/render/light.h"
#include "engine/render/model/model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterRenderComponents() {
    Registry::Add<Model>(Nested::Data);
    Registry::AddAll<Camera, Light, SpriteRenderer, ParticleSystem, Trail, Line>();
}

}  // namespace engine
