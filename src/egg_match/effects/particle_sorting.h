#pragma once

#include "egg_match/prelude.h"
#include "engine/render/effects/particle_system.h"

namespace egg_match {

/// Sorts the particles of its node among the pieces.
class ParticleSorting : public Component {
public:
    void Load(const Element& element) override { element.Read("sortingOrder", sortingOrder); }
    void OnStart() override {
        auto& particles = Get<ParticleSystem>();
        particles.sortingLayer = SortingLayer::Default;
        particles.sortingOrder = sortingOrder;
    }

private:
    int sortingOrder = 3;
};

}  // namespace egg_match
