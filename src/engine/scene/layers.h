#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Named layers, numbered as they are first mentioned. Cameras and ray casts choose nodes by a mask of them.
class Layers {
public:
    static constexpr int standard = 0;  // "Default"
    static constexpr std::uint32_t all = ~0u;

    static int Index(std::string_view name);
    /// Names between spaces: "Default Ray".
    static std::uint32_t Mask(std::string_view names);
};

}  // namespace engine
