#pragma once

#include <iterator>

#include "engine/core/random.h"

/// Draws one entry of a list that is not empty, each as often as its weight (an int or a float) says.
template <class List, class GetWeight>
const auto& PickByWeight(const List& list, GetWeight getWeight) {
    decltype(getWeight(*std::begin(list))) total = 0;
    for (const auto& entry : list) total += getWeight(entry);

    auto roll = engine::Random::Range(decltype(total){0}, total);
    for (const auto& entry : list) {
        roll -= getWeight(entry);
        if (roll < 0) return entry;
    }
    return *std::prev(std::end(list));
}
