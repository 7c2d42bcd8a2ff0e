#pragma once

#include <string_view>

#include "engine/assets/element.h"

namespace engine {

/// Reads and expands XML templates; docs/assets.md explains the format.
class Templates {
public:
    /// `path` has no extension: "ui/Win_MainWindow". Null when the file is missing, which the caller reports, or
    /// malformed, which is logged.
    static const Element* Find(std::string_view path);
    /// A template given as text.
    static const Element* Parse(std::string_view xml);
};

}  // namespace engine
