/*
 * Draws numbers from a 64-bit counter, so the same seed and the same calls give the same sequence.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

// SplitMix64: a counter, well stirred.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first, as the span can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Value() {
    constexpr int bits = 24;  // all that a float holds
    // Dividing by the largest 24-bit value lets 1 itself come out.
    return static_cast<float>(Next() >> (64 - bits)) / static_cast<float>((1 << bits) - 1);
}

RandomSource& Random::Source() {
    static RandomSource source(std::random_device{}());
    return source;
}

}  // namespace engine
