/*
 * Enters the animator and the physics components in the registry; the animator alone is added with
 * `Nested::Data`.
 */
#include "engine/scene/components.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/steering_agent.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterSceneComponents() {
    Registry::Add<Animator>(Nested::Data);
    Registry::AddAll<Collider, RigidBody, SteeringAgent>();
}

}  // namespace engine
