#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A width and a height in pixels.
struct PixelSize {
    static constexpr int shortestSide = 120;
    static constexpr int longestSide = 4096;

    /// Reads "750x1334". Nothing for any other text, or when a side is out of range.
    static std::optional<PixelSize> Parse(std::string_view text);

    /// The largest size of this aspect that fits into `bounds`.
    PixelSize FittedInto(PixelSize bounds) const;
    /// This size where it fits into `bounds`; else the largest of its aspect that does.
    PixelSize ShrunkInto(PixelSize bounds) const;

    bool operator==(const PixelSize&) const = default;

    int width = 0;
    int height = 0;
};

}  // namespace engine
