#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effects/particle_settings.h"

namespace engine {

/// Sprays short-lived sprites, in a scene or inside a canvas. `Play`, `Stop`, `Clear` and `IsAlive` include the systems
/// on the nodes below.
class ParticleSystem : public Drawable {
public:
    ParticleSystem();

    void Load(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    bool Animate(std::string_view field, Vec4 value) override;
    void Draw(QuadBatch& batch) override;

    /// Starts from the beginning. The first particles come at the end of the frame, once the node has been placed.
    void Play();
    /// Stops emitting; the living particles finish.
    void Stop();
    void Clear();
    /// Adds particles at once, whether playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    /// Whether any particle lives or is still to come.
    bool IsAlive();
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    ParticleSettings settings;
    Color color{1, 1, 1, 1};  // multiplies the colour of every particle

private:
    struct Particle {
        Vec3 position, velocity;
        float age, life;
        float unit;  // the length of one of the node's units in the space that the particle lives in
        float size, angle, spin;
        Color color;
        Sprite sprite;
    };

    void Restart();
    void Advance(float seconds);
    void RunEmitter(float seconds);
    Particle NewParticle();
    void Aim(Particle& particle);

    /// From 0 up to 1. Looks are kept off the game's random source so that they cannot change what happens.
    float Chance();
    float Within(Vec2 range) { return range.x + (range.y - range.x) * Chance(); }
    std::size_t AnyIndex(std::size_t count) { return static_cast<std::size_t>(Chance() * count) % count; }

    std::vector<Particle> particles;
    bool playing = false;
    bool started = false;  // played since it was last shown
    bool burstDue = false;
    bool prewarmDue = false;
    float passTime = 0;  // negative during the delay
    float owed = 0;      // the fraction of a particle that the rate has earned
    std::uint32_t randomState;
};

}  // namespace engine
