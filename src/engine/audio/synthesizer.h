#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Score;

constexpr int audioSampleRate = 44100;
constexpr int audioChannels = 2;

/// Sound as 16-bit samples, left and right in turn.
using Samples = std::vector<int16_t>;

/// Plays a score into samples. It shares no state, so it may run on any thread.
Samples Synthesize(const Score& score);

}  // namespace engine
