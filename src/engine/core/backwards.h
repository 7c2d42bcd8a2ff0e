#pragma once

namespace engine {

/// A container's elements from the last to the first, for a range-for: `for (Camera* camera : Backwards(cameras))`.
/// Unlike the standard library's reversing view, every compiler that reads this code understands it.
template <class Container>
auto Backwards(Container& container) {
    struct Walk {
        decltype(container.rbegin()) first, last;
        auto begin() const { return first; }
        auto end() const { return last; }
    };
    return Walk{container.rbegin(), container.rend()};
}

}  // namespace engine
