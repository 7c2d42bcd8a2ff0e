/*
 * Keeps an offset that grows to the right and downwards, and moves the content to match it.
 * Dragging changes only the offset; the content follows in OnLateFrame, while SetOffset places it
 * at once. Each late frame first adopts a position given to the content from outside, then lets
 * its layout run, updates the speed or glides, and calls Place. Place remembers where it left the
 * content, calls OnPlaced and reports the offset if it changed.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float friction = 2.4f;   // speed falls by e to this power each second
constexpr float restingSpeed = 8;  // units a second
constexpr float topSpeed = 6000;
constexpr float springTime = 0.09f;    // seconds to come back from beyond an end
constexpr float stretchiness = 0.55f;  // how far the content follows the finger beyond an end, at first
constexpr float speedMemory = 0.05f;   // seconds of a drag that make its speed
constexpr float wheelStep = 110;       // units a notch
constexpr float nearEnough = 0.01f;

/// A point of a node's space in that of an ancestor. World matrices will not do: windows open from a scale of 0.
Vec2 InSpaceOf(const Node& ancestor, const Node& node, Vec2 point) {
    for (const Node* step = &node; step && step != &ancestor; step = step->Parent())
        point += Vec2(step->LocalPosition());
    return point;
}

Vec2 TopLeft(const Rect& rect) {
    return {rect.min.x, rect.max.y};
}

/// Offsets grow to the right and downwards.
Vec2 Downwards(Vec2 vector) {
    return {vector.x, -vector.y};
}

}  // namespace

void ScrollView::Load(const Element& element) {
    element.Read("content", contentPath);
    element.Read("horizontal", horizontal);
    element.Read("vertical", vertical);
}

void ScrollView::OnDisable() {
    // Otherwise a view disabled in mid-drag would still count as dragged when enabled again, and
    // would neither glide nor spring back.
    dragging = false;
    StopMovement();
}

Node* ScrollView::Content() const {
    if (content) return content.Ptr();
    if (!contentPath.empty()) return Find(contentPath).Ptr();
    return node().ChildCount() > 0 ? &node().Child(0) : nullptr;
}

void ScrollView::SetContent(Node* value) {
    content = value;
    // The remembered position belongs to the former content, and would make the new one look as if
    // it had been moved by hand.
    placedAt.reset();
}

Vec2 ScrollView::MaxOffset() const {
    const Node* moved = Content();
    // Content 1000 high in a view of 400 can scroll by 600; content smaller than the view gives 0.
    return moved ? glm::max(moved->Size() - node().Size(), 0.0f) * Axes() : Vec2(0);
}

void ScrollView::SetOffset(Vec2 value) {
    // The layout may change the content's size, on which the limit below depends.
    ArrangeContent();
    StopMovement();
    offset = glm::clamp(value, Vec2(0), MaxOffset());
    Place();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = MaxOffset();
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ArrangeContent();
    SetOffset(Vec2(position.x, 1 - position.y) * MaxOffset());
}

void ScrollView::ScrollTo(const Node& target) {
    const Node* moved = Content();
    if (!moved) return;
    ArrangeContent();
    const Vec2 centre = InSpaceOf(*moved, target, target.LocalRect().Centre());
    // A centre 500 below the content's top, in a view 400 high, asks for an offset of 300.
    SetOffset(Downwards(centre - TopLeft(moved->LocalRect())) - node().Size() / 2.0f);
}

void ScrollView::BeginDrag(Vec2 screen) {
    const std::optional<Vec2> point = Interface::ScreenToLocal(node(), screen);
    if (!point) return;
    dragging = true;
    grabPoint = *point;
    grabOffset = offset;
}

void ScrollView::Drag(Vec2 screen) {
    const std::optional<Vec2> point = Interface::ScreenToLocal(node(), screen);
    if (!dragging || !point) return;
    const Vec2 wanted = (grabOffset + Downwards(grabPoint - *point)) * Axes();
    const Vec2 inside = glm::clamp(wanted, Vec2(0), MaxOffset());
    const Vec2 beyond = (wanted - inside) * stretchiness;
    // The stretch levels off below the view's size. In a view 400 high, 200 past the end is first
    // cut to 110, then to 110 / (1 + 110 / 400), about 86.
    offset = inside + beyond / (1.0f + glm::abs(beyond) / glm::max(node().Size(), 1.0f));
}

void ScrollView::EndDrag() {
    dragging = false;
}

void ScrollView::Wheel(float notches) {
    SetOffset(offset - (vertical ? Vec2(0, 1) : Vec2(1, 0)) * notches * wheelStep);
}

void ScrollView::OnLateFrame() {
    const Node* moved = Content();
    if (!moved) return;
    // Whoever moves the content by hand has scrolled the view.
    if (placedAt && moved->AnchoredPosition() != *placedAt) offset = MeasuredOffset(*moved) * Axes();
    ArrangeContent();

    const float seconds = Clock::RealDelta();
    if (seconds > 0 && dragging) {
        // Place has not run yet, so reportedOffset still holds the last placed offset. A frame of
        // 0.01 s moves the velocity a fifth of the way to the newest speed.
        const Vec2 speed = Lerp(velocity, (offset - reportedOffset) / seconds, seconds / speedMemory);
        velocity = glm::clamp(speed, -topSpeed, topSpeed);
    } else if (seconds > 0) {
        Glide(seconds);
    }
    Place();
}

void ScrollView::Glide(float seconds) {
    const Vec2 inside = glm::clamp(offset, Vec2(0), MaxOffset());
    for (int axis = 0; axis < 2; ++axis) {
        // Beyond an end the spring takes over the velocity that the drag or glide left; friction
        // works only within the range.
        if (std::abs(offset[axis] - inside[axis]) > nearEnough) {
            offset[axis] = SmoothDamp(offset[axis], inside[axis], velocity[axis], springTime, seconds);
            continue;
        }
        // The exponential makes the slowdown independent of the frame rate: 1000 falls to about 91
        // in a second.
        velocity[axis] *= std::exp(-friction * seconds);
        if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
        // This step is not clamped, so a glide may run past an end; the spring pulls it back from
        // the next frame on.
        offset[axis] = inside[axis] + velocity[axis] * seconds;
    }
}

void ScrollView::ArrangeContent() const {
    Layout* layout = Content() ? Content()->Peek<Layout>() : nullptr;
    if (layout && layout->Enabled()) layout->Arrange();
}

Vec2 ScrollView::MeasuredOffset(const Node& moved) const {
    return Downwards(TopLeft(node().LocalRect()) - InSpaceOf(node(), moved, TopLeft(moved.LocalRect())));
}

void ScrollView::Place() {
    Node* moved = Content();
    if (!moved) return;
    const Vec2 shift = Downwards(MeasuredOffset(*moved) - offset) * Axes();
    if (glm::length(shift) > nearEnough) moved->SetAnchoredPosition(moved->AnchoredPosition() + shift);
    // Read back from the node, so that the exact comparison in OnLateFrame finds no difference
    // unless something else moved it.
    placedAt = moved->AnchoredPosition();
    OnPlaced();

    if (offset == reportedOffset) return;
    // Stored before emitting, so that a handler which sets the same offset again causes no second
    // signal.
    reportedOffset = offset;
    onValueChanged.Emit(NormalizedPosition());
}

}  // namespace engine
