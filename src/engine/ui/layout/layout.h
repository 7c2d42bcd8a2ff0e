#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/placement.h"

namespace engine {

/// Places its node's visible children, at the end of every frame.
class Layout : public Component {
public:
    void Load(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Places the children now, those of nested layouts first. Also works while the node is hidden.
    virtual void Arrange() = 0;
    bool IsArrangedByParent() const;

    Vec2 spacing{0, 0};
    Padding padding;
    Vec2 alignment{0.5f, 0.5f};  // 0 is left or bottom, 1 is right or top
    bool fitWidth = false;       // the node takes the size of its content
    bool fitHeight = false;

protected:
    std::vector<Node*> PlacedChildren() const;
    static void ArrangeNested(Node& child);

    /// The node's size without the padding.
    Vec2 Room() const { return node().Size() - padding.Total(); }
    /// Fits the node to content of this size, and returns where in it the content lies.
    Rect Frame(Vec2 contentSize);
};

}  // namespace engine
