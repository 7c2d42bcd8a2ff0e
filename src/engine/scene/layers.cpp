/*
 * Hands out layer numbers in order of first mention and packs them into bit masks; Mask gets its
 * bits from Index, which keeps one list of names for the whole program.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/strings.h"

namespace engine {

int Layers::Index(std::string_view name) {
    constexpr std::size_t maxLayers = 32;
    static std::vector<std::string> names{"Default"};
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // A mask has 32 bits, so numbers stop at 31.
    if (index == maxLayers) throw std::runtime_error("Too many layers for \"" + std::string(name) + "\"");
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

std::uint32_t Layers::Mask(std::string_view names) {
    std::uint32_t mask = 0;
    for (const std::string_view name : Words(names)) mask |= 1u << Index(name);
    return mask;
}

}  // namespace engine
