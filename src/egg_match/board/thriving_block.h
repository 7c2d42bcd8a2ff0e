#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

/// Makes a block grow over a neighbouring piece after each move in which none of its kind was destroyed.
class ThrivingBlock : public Component {
public:
    void OnCreate() override;

private:
    void OnTurnEnd();

    int lastMoveID = 0;
};

}  // namespace egg_match
