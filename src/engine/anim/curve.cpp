/*
 * Keeps keys sorted by time and interpolates between them with cubic Hermite pieces. AddKey
 * upholds the order and the uniqueness of times, on which the searches and divisions in Evaluate
 * and Slope depend.
 */
#include "engine/anim/curve.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace engine {

Curve::Curve(std::initializer_list<Key> initial) {
    for (const Key& key : initial) AddKey(key.time, key.value);
}

void Curve::AddKey(float time, float value) {
    // Removing an equal time first keeps every gap between keys above zero.
    std::erase_if(keys, [time](const Key& key) { return key.time == time; });
    keys.insert(std::ranges::upper_bound(keys, time, {}, &Key::time), {time, value});
}

// Needs at least two keys; Evaluate calls it only when the time lies between two.
float Curve::Slope(std::size_t index) const {
    const auto chord = [this](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (index == 0) return chord(0);
    if (index + 1 == keys.size()) return chord(index - 1);
    const float before = chord(index - 1), after = chord(index);
    // The harmonic mean leans towards the flatter side: slopes 1 and 3 give 1.5. At a peak, a
    // valley or a level stretch the slope is 0, which keeps the curve from overshooting the key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    // The first term is a smooth step between the values; the second bends it to match both slopes
    // and vanishes at the keys.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (Slope(next - 1) * rest - Slope(next) * t);
}

// Fills a separate curve, so that a bad key leaves the caller's curve as it was.
bool ParseValue(std::string_view text, Curve& curve) {
    Curve parsed;
    for (const std::string_view key : Split(text, ';')) {
        const auto halves = Split(key, ':');
        const auto time = ParseFloat(halves.front()), value = ParseFloat(halves.back());
        if (halves.size() != 2 || !time || !value) return false;
        parsed.AddKey(*time, *value);
    }
    curve = std::move(parsed);
    return true;
}

}  // namespace engine
