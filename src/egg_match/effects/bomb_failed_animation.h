#pragma once

#include <functional>

#include "egg_match/prelude.h"

namespace egg_match {

/// On a time bomb: swells, shakes and blows up with a shock wave.
class BombFailedAnimation : public Component {
public:
    void BombFailed(Vec3 endPos, float speed, std::function<void()> callback);

private:
    Routine Play(Vec3 endPos, float speed, std::function<void()> callback);
};

}  // namespace egg_match
