#pragma once

#include "egg_match/level/m3_types.h"
#include "egg_match/prelude.h"

namespace egg_match {

class Square;

/// The mallet or the dynamite of a tap boost. Its animation calls `ShowEffect` and then `OnFinished`.
class BoostAnimation : public Component {
public:
    bool OnAnimationEvent(std::string_view name, std::string_view value) override;

    Handle<Square> square;

private:
    void ShowEffect() const;
    void OnFinished(M3BoostType type);
};

}  // namespace egg_match
