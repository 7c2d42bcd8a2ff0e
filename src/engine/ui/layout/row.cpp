/*
 * Measures the children, squeezes the labels if the row is too narrow, then places everything from
 * left to right. Nested layouts are arranged first, because their resulting sizes go into the
 * sums. Only the text part of the width is scaled; spacing and other children keep theirs.
 */
#include "engine/ui/layout/row.h"

#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float narrowestLabel = 0.25f;  // share of its text's width

/// The width of a child that is a one-line label; other children keep their own.
std::optional<float> TextWidth(const Node& child) {
    Label* label = child.Peek<Label>();
    if (!label || label->format.wrap) return std::nullopt;
    const Vec2 wanted = label->PreferredSize();
    const float height = child.Size().y;
    const bool shrinksToHeight = label->format.shrink && height > 0 && height < wanted.y;
    // Text that wants 200 by 40 in a label 20 high counts at half size and takes a width of 100.
    return shrinksToHeight ? wanted.x * height / wanted.y : wanted.x;
}

}  // namespace

void Row::Arrange() {
    const std::vector<Node*> children = PlacedChildren();

    float fixedWidth = children.empty() ? 0 : spacing.x * static_cast<float>(children.size() - 1);
    float textWidth = 0;
    for (Node* child : children) {
        ArrangeNested(*child);
        const std::optional<float> width = TextWidth(*child);
        (width ? textWidth : fixedWidth) += width.value_or(child->Size().x);
    }

    float textScale = 1;
    if (!fitWidth && node().Size().x > 0 && textWidth > 0) {
        // With room for 300, 100 of it fixed, and 400 of text, labels get half their width. At a
        // quarter they stop shrinking, and the row may then overflow.
        textScale = std::clamp((Room().x - fixedWidth) / textWidth, narrowestLabel, 1.0f);
    }
    float height = 0;
    for (Node* child : children) {
        if (const std::optional<float> width = TextWidth(*child)) Resize(*child, {*width * textScale, child->Size().y});
        height = std::max(height, child->Size().y);
    }

    const Rect frame = Frame({fixedWidth + textWidth * textScale, height});
    float x = frame.min.x;
    for (Node* child : children) {
        PlaceCorner(*child, {x, frame.min.y + (height - child->Size().y) * alignment.y});
        x += child->Size().x + spacing.x;
    }
}

}  // namespace engine
