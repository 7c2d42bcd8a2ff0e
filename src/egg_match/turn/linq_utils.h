/*
 * Small helpers for searching, filtering and picking from vectors. The filters take their vector
 * by value and return it, so the caller's own copy stays as it was unless it is moved in.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/random.h"

namespace egg_match {

template <class T, class Value>
bool Contains(const std::vector<T>& sequence, const Value& value) {
    return std::ranges::find(sequence, value) != sequence.end();
}

template <class T>
void AddOnce(std::vector<T>& sequence, const T& value) {
    if (!Contains(sequence, value)) sequence.push_back(value);
}

// std::invoke lets a pointer to member serve as the predicate, as with &Item::destroyNext in the
// turn loop.
template <class T, class Predicate>
std::vector<T> Where(std::vector<T> sequence, Predicate keep) {
    std::erase_if(sequence, [&](const T& element) { return !std::invoke(keep, element); });
    return sequence;
}

template <class T>
std::vector<T> WhereNotNull(std::vector<T> sequence) {
    return Where(std::move(sequence), [](const T& element) { return static_cast<bool>(element); });
}

// True for an empty sequence too, so a wait on nothing ends at once.
template <class T>
bool AllNull(const std::vector<T>& sequence) {
    return std::ranges::none_of(sequence, [](const T& element) { return static_cast<bool>(element); });
}

template <class T, class Action>
const std::vector<T>& ForEachY(const std::vector<T>& sequence, Action action) {
    std::ranges::for_each(sequence, action);
    return sequence;
}

// A negative index or one past the end gives the fallback, by default an empty value.
template <class T>
T TryGetElement(const std::vector<T>& sequence, int index, const T& fallback = {}) {
    return index >= 0 && index < std::ssize(sequence) ? sequence[index] : fallback;
}

/// One element at random; an empty value when there is none.
template <class T>
T NextRandom(const std::vector<T>& sequence) {
    // The size is passed as the upper bound, so Range must exclude it; the last valid index is
    // size minus one.
    return sequence.empty() ? T{} : sequence[engine::Random::Range(0, static_cast<int>(sequence.size()))];
}

}  // namespace egg_match
