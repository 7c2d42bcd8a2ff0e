#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

/// The marker on a piece of a timed level that gives five more seconds when the piece is destroyed.
class PlusFiveBonus : public Component {
public:
    void Destroy();
};

}  // namespace egg_match
