/*
 * Reads a size from text and scales one size into another, keeping its aspect but for rounding.
 */
#include "engine/host/pixel_size.h"

#include <algorithm>
#include <cmath>

#include "engine/core/number_text.h"

namespace engine {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    const auto side = ParseInt(text);
    // An empty result compares as less than a number, so text that is no number fails the first
    // test.
    return side >= PixelSize::shortestSide && side <= PixelSize::longestSide ? side : std::nullopt;
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

PixelSize PixelSize::FittedInto(PixelSize bounds) const {
    // The tighter side decides: 750x1334 into 1920x1080 gives min(2.56, 0.81), hence 607x1080.
    const double scale = std::min(1.0 * bounds.width / width, 1.0 * bounds.height / height);
    // At least 1, so that a very thin shape does not lose a side.
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {scaled(width), scaled(height)};
}

PixelSize PixelSize::ShrunkInto(PixelSize bounds) const {
    return width <= bounds.width && height <= bounds.height ? *this : FittedInto(bounds);
}

}  // namespace engine
