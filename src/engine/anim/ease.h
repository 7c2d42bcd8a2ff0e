#pragma once

namespace engine {

/// How a value gets from its start to its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Step,  // holds the start until the very end
};

/// The share of the way at the share `t` of the time.
float Eased(Ease ease, float t);

}  // namespace engine
