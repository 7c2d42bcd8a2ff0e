#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

class Square;

/// The blast of a package, whose wave pushes the pieces beyond the ones it destroys.
class ExplAround : public Component {
public:
    void Load(const Element& element) override;

    void Explode(const Square& centre, float delay);

private:
    void Push(const Square& centre) const;

    float duration = 0.4f;    // seconds for a pushed piece to go and come back
    float startParticle = 2;  // seconds until the effect removes itself
};

}  // namespace egg_match
