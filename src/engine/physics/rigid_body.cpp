/*
 * Keeps each body in the list that Physics steps through, from construction to destruction, and
 * loads its settings.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"

namespace engine {

RigidBody::RigidBody() {
    Physics::Bodies().push_back(this);
}

RigidBody::~RigidBody() {
    std::erase(Physics::Bodies(), this);
}

void RigidBody::Load(const Element& element) {
    element.Read("kinematic", isKinematic);
    element.Read("gravity", useGravity);
}

}  // namespace engine
