/*
 * Emits particles, moves them and draws them as rectangles. Restart merely arms flags and timers;
 * OnLateFrame does the work, with Advance first ageing the living and then letting RunEmitter add
 * new ones through Emit, NewParticle and Aim. Particles are stored in the node's space or, with
 * worldSpace, in the world's, and both movement and Draw depend on that choice. Play, Stop, Clear
 * and IsAlive visit a whole branch of the tree, while the private steps handle one system.
 */
#include "engine/render/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float fullTurn = 2 * pi;
constexpr float shortestTime = 0.01f;  // seconds; keeps passes and lives of no length from dividing by zero

/// The value of evenly spaced keys at a share of the way.
float Sample(const std::vector<float>& keys, float share) {
    if (keys.empty()) return 1;
    // With keys 1, 1, 1, 0 a share of 0.75 lands at 2.25, a quarter of the way from the third key
    // to the fourth, giving 0.75.
    const float at = std::clamp(share, 0.0f, 1.0f) * (keys.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    // At a share of 1 the index is already the last key, so the next one is held to the same key.
    return std::lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], at - index);
}

template <class Visit>
void ForSystemsFrom(Node& node, Visit visit) {
    for (const Handle<ParticleSystem>& system : node.FindAllBelow<ParticleSystem>()) visit(*system);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    constexpr std::uint32_t goldenRatio = 0x9E3779B9;
    static std::uint32_t systemsMade = 0;
    // Gives each system its own sequence. The factor is odd, so the product is not zero before the
    // counter wraps; Xorshift would never leave a state of zero.
    randomState = ++systemsMade * goldenRatio;
}

void ParticleSystem::Load(const Element& element) {
    Drawable::Load(element);
    settings.Load(element);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    // Resetting `started` matters to hideWhenDone, which would otherwise switch off a system that
    // was shown again but not yet played.
    playing = started = false;
    particles.clear();
}

bool ParticleSystem::Animate(std::string_view field, Vec4 value) {
    return AnimateColor(color, field, value);
}

void ParticleSystem::Restart() {
    // Living particles are left alone, so a restart adds to them; Clear removes them.
    playing = started = burstDue = true;
    prewarmDue = settings.prewarm;
    passTime = -settings.delay;
    owed = 0;
}

void ParticleSystem::Play() {
    ForSystemsFrom(node(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    ForSystemsFrom(node(), [](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Clear() {
    ForSystemsFrom(node(), [](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsAlive() {
    bool alive = false;
    ForSystemsFrom(node(), [&](const ParticleSystem& system) {
        // A system that is not running does not count, even if its `playing` flag is set.
        alive |= system.Running() && (system.playing || !system.particles.empty());
    });
    return alive;
}

void ParticleSystem::Emit(int count) {
    // With a maximum of 300 and 290 alive, Emit(25) adds 10. The other 15 are dropped, not kept
    // for later, and a full system or a negative count adds none.
    for (int i = std::min(count, settings.maxParticles - ParticleCount()); i > 0; --i)
        particles.push_back(NewParticle());
}

void ParticleSystem::OnLateFrame() {
    // The flag is cleared before the steps, so this happens once per restart. The steps together
    // cover the longest life: with life.y at 2, each lasts 0.05 seconds. A delay uses up part of
    // that time.
    if (std::exchange(prewarmDue, false)) {
        constexpr int steps = 40;
        for (int i = 0; i < steps; ++i) Advance(settings.life.y / steps);
    }
    Advance(settings.realTime ? Clock::RealDelta() : Clock::Delta());
    // The cheap tests on this system come first, so the tree is searched only when it has
    // finished. Systems below that are still alive postpone the hiding.
    if (settings.hideWhenDone && started && !playing && particles.empty() && !IsAlive()) SetActive(false);
}

void ParticleSystem::Advance(float seconds) {
    if (!particles.empty()) {
        Vec3 down(0, -1, 0);
        // A vector on the left multiplies by the transpose, which undoes the rotation of an evenly
        // scaled node, and UnitOr removes the scale. Gravity thus pulls down in the world even
        // when the node is turned.
        if (!settings.worldSpace) down = UnitOr(down * glm::mat3(node().WorldMatrix()), down);
        // Exponential decay makes the loss independent of the frame rate: two half steps keep as
        // much as one whole step. A drag of 1 leaves about 37% of the speed after a second.
        const float kept = std::exp(-settings.drag * seconds);
        for (Particle& particle : particles) {
            particle.age += seconds;
            particle.velocity = (particle.velocity + down * (settings.gravity * particle.unit * seconds)) * kept;
            particle.position += particle.velocity * seconds;
            particle.angle += particle.spin * seconds;
        }
        // The dead go before the emitter runs, which makes room under the maximum. New particles
        // are first moved in the next step.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    if (playing) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    passTime += seconds;
    if (passTime < 0) return;
    if (std::exchange(burstDue, false)) Emit(settings.burst);

    // Carries fractions from step to step: at 1.5 particles a step, the first emits one and keeps
    // 0.5, and the second emits two.
    owed += settings.rate * seconds;
    const float whole = std::floor(owed);
    owed -= whole;
    Emit(static_cast<int>(whole));

    if (!settings.loop) {
        // A system with a burst but no rate stops right after that burst; otherwise emission lasts
        // for the duration.
        playing = settings.rate > 0 && passTime < settings.duration;
    } else if (passTime >= settings.duration) {
        // Keeps the time beyond the end: a duration of 2 reached at 2.1 goes on from 0.1. The new
        // burst comes in the next step, and a step longer than several passes still brings just
        // one.
        passTime = std::fmod(passTime, std::max(settings.duration, shortestTime));
        burstDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Particle particle{};
    // Draw divides by the life, so it must not be zero.
    particle.life = std::max(Within(settings.life), shortestTime);
    particle.unit = 1;
    particle.size = Within(settings.startSize);
    particle.angle = Within(settings.startAngle);
    particle.spin = Within(settings.spin);
    particle.color = settings.colors.empty() ? Color{1, 1, 1, 1} : settings.colors[AnyIndex(settings.colors.size())];
    if (const std::size_t count = settings.sprites.size(); count > 0) {
        // A fixed frame wraps around: frame 5 of 4 sprites picks index 1.
        particle.sprite = settings.sprites[settings.frame < 0 ? AnyIndex(count) : settings.frame % count];
    }
    Aim(particle);
    // Aim works in the node's units, so the conversion comes after it. From here the particle no
    // longer follows the node.
    if (settings.worldSpace) {
        const Mat4 toWorld = node().WorldMatrix();
        particle.position = Transformed(toWorld, particle.position);
        particle.velocity = glm::mat3(toWorld) * particle.velocity;
        // On a node scaled by 2 this is 2, which doubles gravity and size. Local particles keep 1
        // and get the scale in Draw, so it is not applied twice.
        particle.unit = glm::length(Vec3(toWorld[0]));
    }
    return particle;
}

void ParticleSystem::Aim(Particle& particle) {
    using Shape = ParticleSettings::Shape;
    const float turn = fullTurn * Chance();
    const Vec2 around(std::cos(turn), std::sin(turn));
    Vec3 direction(0, 1, 0);
    switch (settings.shape) {
        case Shape::Sphere: {
            // An even pick of z combined with an even turn spreads directions evenly over the
            // sphere. When flat, z is 0 and they lie in the xy plane.
            const float z = settings.flat ? 0 : Within({-1, 1});
            direction = Vec3(around * std::sqrt(1 - z * z), z);
            particle.position = direction * (settings.radius * std::sqrt(Chance()));
            break;
        }
        case Shape::Circle:
        case Shape::Ring:
            // A circle stands upright in the xy plane, a ring lies in the xz plane, and both start
            // on the rim moving outwards.
            direction = settings.shape == Shape::Circle ? Vec3(around, 0) : Vec3(around.x, 0, around.y);
            particle.position = direction * settings.radius;
            break;
        case Shape::Cone: {
            const Vec3 out = settings.flat ? Vec3(around.x < 0 ? -1 : 1, 0, 0) : Vec3(around.x, 0, around.y);
            // The square root spreads starts evenly over the round base, because outer rings have
            // more area. The flat cone has just a left and a right side, so it needs none.
            const float spread = settings.flat ? Chance() : std::sqrt(Chance());
            // Place and tilt share one number: at 25 degrees and a spread of 0.5, a particle
            // starts half the radius out and leans 12.5 degrees.
            const float tilt = Radians(settings.coneAngle) * spread;
            direction = direction * std::cos(tilt) + out * std::sin(tilt);
            particle.position = out * (settings.radius * spread);
            break;
        }
        case Shape::Box:
            // The box is centred on the node, so a side of 4 reaches from -2 to 2. The direction
            // stays straight up.
            for (int axis = 0; axis < 3; ++axis) particle.position[axis] = settings.box[axis] * (Chance() - 0.5f);
            if (settings.flat) particle.position.z = 0;
            break;
    }
    particle.velocity = direction * Within(settings.speed);
}

float ParticleSystem::Chance() {
    // Xorshift, of which the top 24 bits fit a float exactly.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    return static_cast<float>(randomState >> 8) / (1 << 24);
}

void ParticleSystem::Draw(QuadBatch& batch) {
    using Facing = ParticleSettings::Facing;
    if (particles.empty()) return;
    const Mat4 nodeToWorld = node().WorldMatrix();
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : nodeToWorld;
    const float scale = glm::length(Vec3(toWorld[0]));
    // The view's rotation is inverted by transposing it, so the first two columns are the camera's
    // right and up in the world.
    const Mat4 cameraAxes = glm::transpose(batch.Viewer().View());
    const bool onGround = settings.facing == Facing::Ground;
    const Vec3 right = onGround ? Vec3(1, 0, 0) : Vec3(cameraAxes[0]);
    const Vec3 up = onGround ? Vec3(0, 0, 1) : Vec3(cameraAxes[1]);
    // The maximum of an empty list is undefined, hence the test; Sample likewise takes an empty
    // list as 1.
    const float largest = settings.sizeOverLife.empty() ? 1 : std::ranges::max(settings.sizeOverLife);
    batch.style.additive = settings.additive;

    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        Color shown = settings.endColor ? Lerp(particle.color, *settings.endColor, share) : particle.color;
        shown = shown * color;
        shown.a *= Sample(settings.alphaOverLife, share);

        float angle = Radians(particle.angle);
        if (settings.facing == Facing::Motion) {
            const Vec3 motion = glm::mat3(toWorld) * particle.velocity;
            // Turns the sprite's up axis along the motion as the viewer sees it. Motion to the
            // right gives -90 degrees, which makes the up axis below equal to `right`.
            angle += std::atan2(-glm::dot(motion, right), glm::dot(motion, up));
        }
        Mat4 placement(1);
        placement[0] = Vec4(right * std::cos(angle) + up * std::sin(angle), 0);
        placement[1] = Vec4(up * std::cos(angle) - right * std::sin(angle), 0);
        placement[3] = Vec4(Transformed(toWorld, particle.position), 1);
        batch.SetTransform(placement);

        // Size means width: a 64 by 32 sprite has proportions 1 and 0.5.
        const Vec2 proportions = particle.sprite ? particle.sprite.Size() / particle.sprite.Size().x : Vec2(1);
        const Vec2 size = proportions * (particle.size * particle.unit * scale);
        // Asks for the largest size of the particle's life, so that growing and shrinking do not
        // change the request.
        const Sprite::Region region = batch.UseSprite(particle.sprite, size * largest);
        const Vec2 half = size * (Sample(settings.sizeOverLife, share) / 2);
        batch.AddRect(-half, half, region.uvMin, region.uvMax, shown);
    }
    // Puts back the transform that the batch had on entry.
    batch.SetTransform(nodeToWorld);
}

}  // namespace engine
