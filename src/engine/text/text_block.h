#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/shaped_text.h"

namespace engine {

class QuadBatch;

/// How a text is set in its box.
struct TextFormat {
    float fontSize = 28;
    float lineSpacing = 1;       // times the font's own
    float outlineWidth = 0;      // ems
    Vec2 alignment{0.5f, 0.5f};  // 0 is left or bottom, 1 is right or top
    bool wrap = false;
    bool shrink = true;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines for a box. Shaping and line breaking wait until a result is asked for and are then kept,
/// so setting a text every frame costs a string comparison.
class TextBlock {
public:
    struct Line {
        std::size_t begin = 0, end = 0;  // glyphs
        float width = 0;                 // ems
    };

    struct Arrangement {
        float fontSize = 0;  // after shrinking
        Vec2 size{0, 0};     // with the outline
        std::vector<Line> lines;
    };

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    /// The room taken at the full font size; lines wrap at `width` when the format wraps and it is above 0.
    Vec2 PreferredSize(const TextFormat& format, float width);
    /// A side of the box that is 0 sets no limit.
    const Arrangement& Arrange(const TextFormat& format, Vec2 box);

    void Draw(QuadBatch& batch, const TextFormat& format, Vec2 min, Vec2 max, Color color, Color outlineColor);

private:
    void EnsureShaped();
    float LineHeight(const TextFormat& format) const;
    /// Returns false when a word had to be split. A width of 0 breaks at newlines only.
    bool BreakLines(const TextFormat& format, float fontSize, float width, Arrangement& result) const;
    void ShrinkWrapped(const TextFormat& format, Vec2 box, Arrangement& result) const;

    std::string text;
    ShapedText shaped;
    int shapedGeneration = -1;

    Arrangement arrangement;
    bool arranged = false;
    TextFormat arrangedFormat;
    Vec2 arrangedBox{0, 0};
};

}  // namespace engine
