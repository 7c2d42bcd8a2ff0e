/*
 * Shared groundwork for rows, columns and grids. Running layouts sit in one active list, from
 * which the outermost are arranged, and these arrange the ones nested in them. An Arrange collects
 * PlacedChildren, measures them and asks Frame where the content goes.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/active_list.h"
#include "engine/ui/layout/ignore_layout.h"

namespace engine {
namespace {

bool TakesPartInLayout(const Node& child) {
    // A child anchored to all four corners takes its size from this node, so it is left as a
    // background behind the others.
    const bool isBackground = child.AnchorMin() == Vec2(0) && child.AnchorMax() == Vec2(1);
    return child.ActiveSelf() && !isBackground && !child.Peek<IgnoreLayout>();
}

}  // namespace

void Layout::Load(const Element& element) {
    element.Read("spacing", spacing);
    element.Read("padding", padding);
    ReadAlignment(element, alignment);

    const std::string fit = element.Text("fit", "none");
    fitWidth = fit == "width" || fit == "both";
    fitHeight = fit == "height" || fit == "both";
    if (!fitWidth && !fitHeight && fit != "none") element.Error("fit is one of none, width, height and both");
}

void Layout::OnEnable() {
    ActiveList<Layout>::Add(this);
}

void Layout::OnDisable() {
    ActiveList<Layout>::Remove(this);
}

bool Layout::IsArrangedByParent() const {
    const Layout* outer = node().Parent() ? node().Parent()->Peek<Layout>() : nullptr;
    return outer && outer->Running() && TakesPartInLayout(node());
}

std::vector<Node*> Layout::PlacedChildren() const {
    std::vector<Node*> placed;
    placed.reserve(node().ChildList().size());
    for (const auto& child : node().ChildList()) {
        if (TakesPartInLayout(*child)) placed.push_back(child.get());
    }
    return placed;
}

void Layout::ArrangeNested(Node& child) {
    Layout* nested = child.Peek<Layout>();
    // Asks for Enabled rather than Running, so that a hidden tree can be arranged too.
    if (nested && nested->Enabled()) nested->Arrange();
}

Rect Layout::Frame(Vec2 contentSize) {
    const Vec2 fitted = contentSize + padding.Total();
    // The resize comes first, because Room and LocalRect below read the new size.
    Resize(node(), {fitWidth ? fitted.x : node().Size().x, fitHeight ? fitted.y : node().Size().y});
    // Spare room is shared out by the alignment: content 200 wide in a room of 300 starts 50 in at
    // 0.5. Along a fitted axis nothing is spare, so alignment has no effect there.
    const Vec2 corner =
        node().LocalRect().min + Vec2(padding.left, padding.bottom) + (Room() - contentSize) * alignment;
    return {corner, corner + contentSize};
}

}  // namespace engine
