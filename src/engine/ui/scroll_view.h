#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Clips what is below it and lets the finger or the wheel move one node, the content, with inertia and an elastic end.
class ScrollView : public Component {
public:
    void Load(const Element& element) override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// The node at the template's `content` path, else the first child; or none.
    Node* Content() const;
    void SetContent(Node* value);

    /// How far the content has moved from its top left position, in its units.
    Vec2 Offset() const { return offset; }
    Vec2 MaxOffset() const;
    void SetOffset(Vec2 value);

    /// x is 0 at the left end; y is 1 at the top and 0 at the bottom.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetOffset({0, 0}); }
    /// Brings a node of the content as near to the middle of the view as the ends allow.
    void ScrollTo(const Node& target);
    void StopMovement() { velocity = {0, 0}; }

    // Called by the pointer router, with screen points.
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();
    void Wheel(float notches);

    Signal<Vec2> onValueChanged;  // gets the normalised position
    bool horizontal = false;
    bool vertical = true;

protected:
    /// After the content has been put in its place, which happens at least once a frame.
    virtual void OnPlaced() {}

private:
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// The offset that the content's present position amounts to.
    Vec2 MeasuredOffset(const Node& moved) const;
    void ArrangeContent() const;
    void Glide(float seconds);
    void Place();

    std::string contentPath;
    Handle<Node> content;

    Vec2 offset{0, 0};
    Vec2 velocity{0, 0};
    Vec2 reportedOffset{0, 0};
    std::optional<Vec2> placedAt;  // the anchored position last given to the content

    bool dragging = false;
    Vec2 grabPoint{0, 0};
    Vec2 grabOffset{0, 0};
};

}  // namespace engine
