#pragma once

#include <vector>

#include "engine/core/random.h"

/// One of the items, all equally likely; an empty value when there are none.
template <class T>
T PickAny(const std::vector<T>& items) {
    return items.empty() ? T{} : items[engine::Random::Range(0, static_cast<int>(items.size()))];
}

/// The address of one of the items that pass the test, or null.
template <class List, class Test>
auto* PickAny(List& items, Test test) {
    std::vector<typename List::value_type*> passed;
    for (auto& item : items) {
        if (test(item)) passed.push_back(&item);
    }
    return PickAny(passed);
}
