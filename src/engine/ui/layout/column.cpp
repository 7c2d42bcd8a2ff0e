/*
 * Works in two passes: the first settles the children's sizes and adds them up, the second places
 * them downwards from the top of the frame. Heights of 30 and 50 with a spacing of 10 make content
 * 90 high.
 */
#include "engine/ui/layout/column.h"

#include "engine/ui/label.h"

namespace engine {

void Column::Arrange() {
    const std::vector<Node*> children = PlacedChildren();

    Vec2 size(0, children.empty() ? 0 : spacing.y * static_cast<float>(children.size() - 1));
    for (Node* child : children) {
        // A nested layout may resize its node, so it runs before the child is measured.
        ArrangeNested(*child);
        if (Label* label = child->Peek<Label>(); label && (label->format.wrap || child->Size().y == 0)) {
            Resize(*child, {child->Size().x, label->PreferredSize().y});
        }
        size = {std::max(size.x, child->Size().x), size.y + child->Size().y};
    }

    const Rect frame = Frame(size);
    float y = frame.max.y;
    for (Node* child : children) {
        y -= child->Size().y;
        PlaceCorner(*child, {frame.min.x + (size.x - child->Size().x) * alignment.x, y});
        y -= spacing.y;
    }
}

}  // namespace engine
