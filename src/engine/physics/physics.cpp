/*
 * Moves bodies, rests them on static ground, and tells components when something enters a trigger.
 * Each step first moves the bodies, then takes a snapshot of the running colliders, lands the
 * falling ones and compares the snapshot with the contacts of the step before. Only new contacts
 * are reported. The lists of colliders and bodies are filled by their constructors and emptied by
 * their destructors, and ray queries walk the same list of colliders.
 */
#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/hooks.h"

namespace engine {
namespace {

/// A running collider, as it stands in this step.
struct Shape {
    // Plain pointers, good for one step only; contacts outlive the step and hold handles instead.
    Collider* collider;
    RigidBody* body;  // none for a static one
    Bounds bounds;
};

using Contact = std::pair<Handle<Collider>, Handle<Collider>>;  // the trigger comes first

// The pairs that touched in the last step. Never destroyed, so colliders that go at program exit
// can still reach it.
std::vector<Contact>& Contacts() {
    static auto* contacts = new std::vector<Contact>;
    return *contacts;
}

/// Gives the running bodies that are not kinematic their gravity, and moves them by their velocity.
void Move(const std::vector<RigidBody*>& bodies, float step) {
    for (RigidBody* body : bodies) {
        if (!body->Running() || body->isKinematic) continue;
        // Gravity goes in before the move, so this step already uses the new velocity.
        if (body->useGravity) body->velocity.y -= Physics::gravity * step;
        if (body->velocity != Vec3(0)) body->node().SetPosition(body->node().Position() + body->velocity * step);
    }
}

/// Lifts a body out of whatever it has sunk into from above.
void Land(Shape& shape, float fallen, const std::vector<Shape>& shapes) {
    const Vec3 middle = shape.bounds.Centre();
    // Starts above the body by as much as it has just fallen, so thin ground that it passed
    // through is still found. A body one unit high that fell 2, to between -1.8 and -0.8, looks
    // down from 1.2, meets a floor at 0 and is lifted by 1.8.
    const Ray down{{middle.x, shape.bounds.max.y + std::max(fallen, 0.f), middle.z}, {0, -1, 0}};
    const Bounds column{{middle.x, shape.bounds.min.y, middle.z}, down.origin};
    // The highest surface wins, and one below the body's underside leaves this at 0.
    float lift = 0;
    for (const Shape& ground : shapes) {
        if (ground.body || ground.collider->isTrigger || !ground.bounds.Overlaps(column)) continue;
        if (const auto distance = ground.collider->Intersect(down))
            lift = std::max(lift, down.At(*distance).y - shape.bounds.min.y);
    }
    if (lift == 0) return;
    Node& node = shape.body->node();
    node.SetPosition(node.Position() + Vec3(0, lift, 0));
    // Stops the fall but keeps an upward velocity.
    shape.body->velocity.y = std::max(shape.body->velocity.y, 0.f);
    // The triggers are judged next, by where the body came to rest.
    shape.bounds = shape.collider->WorldBounds();
}

// Runs the hooks on the collider's own node, and on its body's node when that is a different one.
void Report(Collider& listener, Collider& other) {
    const Handle<RigidBody> body = listener.node().FindAbove<RigidBody>();
    for (Node* node : {&listener.node(), body && &body->node() != &listener.node() ? &body->node() : nullptr}) {
        // By index, with the size read anew each time, since a hook may add components while the
        // loop runs.
        for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
            Component& component = *node->Components()[i];
            if (component.Enabled()) RunHook(component, [&] { component.OnTriggerEnter(other); });
        }
    }
}

void FireTriggers(const std::vector<Shape>& shapes) {
    std::vector<Contact> touching, entered;
    for (const Shape& trigger : shapes) {
        if (!trigger.collider->isTrigger) continue;
        for (const Shape& other : shapes) {
            // Two triggers would meet twice, once from each side; only the pair with the earlier
            // shape first is kept.
            const bool seenFromOtherSide = other.collider->isTrigger && &other < &trigger;
            // Equal bodies rule out a shape with itself and the parts of one body. They also rule
            // out two static shapes, which both have none.
            if (other.body == trigger.body || seenFromOtherSide || !trigger.bounds.Overlaps(other.bounds)) continue;
            const Contact& contact = touching.emplace_back(trigger.collider, other.collider);
            if (std::ranges::count(Contacts(), contact) == 0) entered.push_back(contact);
        }
    }
    // Stored before any hook runs, so that a collider switched off by a hook is forgotten in the
    // new list.
    Contacts() = std::move(touching);
    for (const auto& [trigger, other] : entered) {
        // An earlier report may have switched either off.
        if (!trigger->Running() || !other->Running()) continue;
        Report(*trigger, *other);
        Report(*other, *trigger);
    }
}

}  // namespace

std::vector<Collider*>& Physics::Colliders() {
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

std::vector<RigidBody*>& Physics::Bodies() {
    static auto* bodies = new std::vector<RigidBody*>;
    return *bodies;
}

// A collider that is switched on again inside a trigger therefore counts as entering anew.
void Physics::ForgetContacts(const Collider& collider) {
    std::erase_if(Contacts(), [&](const Contact& c) { return c.first == &collider || c.second == &collider; });
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layers) {
    const auto hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layers) {
    // With a direction of length 1, distances are in world units and can be held against the
    // limit.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    // Triggers are hit as well as solid colliders.
    for (Collider* collider : Colliders()) {
        if (!collider->Running() || !collider->node().IsIn(layers)) continue;
        const auto distance = collider->Intersect(unit);
        if (distance && *distance <= maxDistance)
            hits.push_back({collider, collider->node(), unit.At(*distance), *distance});
    }
    // Colliders at equal distance stay in the order they were created.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::Step(float seconds) {
    // Without a running body no pair can count as a contact, so the old ones are dropped.
    if (std::ranges::none_of(Bodies(), &RigidBody::Running)) return Contacts().clear();

    // A long frame is cut up, so that nothing jumps over a trigger.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / Clock::fixedStep)));
    // If the fixed step were 0.02, a frame of 0.05 seconds would become three steps of about
    // 0.017.
    const float step = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        Move(Bodies(), step);

        std::vector<Shape> shapes;
        for (Collider* collider : Colliders()) {
            if (collider->Running())
                shapes.push_back({collider, collider->node().FindAbove<RigidBody>().Ptr(), collider->WorldBounds()});
        }
        for (Shape& shape : shapes) {
            // Kinematic bodies and those without gravity are never lifted, even when they overlap
            // the ground.
            const bool falls = shape.body && !shape.body->isKinematic && shape.body->useGravity;
            if (falls && !shape.collider->isTrigger) Land(shape, -shape.body->velocity.y * step, shapes);
        }
        FireTriggers(shapes);
    }
}

}  // namespace engine
