#pragma once

/// What has just been won becomes half as likely to come again, down to this weight.
inline constexpr float minDrawWeight = 0.0625f;
inline constexpr float drawWeightDecay = 0.5f;
