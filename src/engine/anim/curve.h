#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

/// A number over time, smooth through its keys without overshooting them, and level beyond the ends.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> initial);

    /// Replaces a key at the same time.
    void AddKey(float time, float value);
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    float Slope(std::size_t index) const;

    std::vector<Key> keys;
};

/// "time: value; time: value".
bool ParseValue(std::string_view text, Curve& curve);

}  // namespace engine
