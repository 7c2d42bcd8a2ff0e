#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when that is empty.
    int Range(int min, int max);
    int RangeInclusive(int min, int max) { return Range(min, max + 1); }
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

/// The game's shared source of chance. Unless it is given a seed, it takes one from the system.
class Random {
public:
    static RandomSource& Source();
    static void Seed(std::uint64_t seed) { Source() = RandomSource(seed); }

    static int Range(int min, int max) { return Source().Range(min, max); }
    static int RangeInclusive(int min, int max) { return Source().RangeInclusive(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
};

}  // namespace engine
