#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A text with its `<color='#rrggbb'>...</color>` marks taken out. Anything else in angle brackets is plain text.
struct RichText {
    /// Bytes that are not UTF-8 become the replacement character.
    static RichText Parse(std::string_view utf8);
    /// `utf8` inside a mark of `color`, written "<color='#RRGGBB'>...</color>".
    static std::string Colored(std::string_view utf8, Color color);

    std::u32string characters;
    std::vector<std::optional<Color>> colors;  // one per character; none: the label's own colour
};

}  // namespace engine
