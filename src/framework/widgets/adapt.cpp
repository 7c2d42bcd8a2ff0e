/*
 * Picks one of three adjustments by the screen's aspect when the node is created. The offsets are
 * added to the place and size from the template, so applying them twice would shift the node
 * twice.
 */
#include "framework/widgets/adapt.h"

#include "engine/core/input.h"
#include "engine/ui/interface.h"

void Adapt::Load(const Element& element) {
    element.Read("ipadScale", ipadScale);
    element.Read("iphoneXScale", iphoneXScale);
    element.Read("baseScale", baseScale);
    element.Read("iphoneXOffsetPos", iphoneXOffsetPos);
    element.Read("ipadOffsetPos", ipadOffsetPos);
    element.Read("ipadOffsetSize", ipadOffsetSize);
}

void Adapt::OnCreate() {
    Node& rt = node();
    if (Screen::Aspect() > Interface::matchHeightAboveAspect) {
        rt.SetLocalScale(ipadScale);
        rt.SetLocalPosition(rt.LocalPosition() + ipadOffsetPos);
        rt.SetSizeDelta(rt.SizeDelta() + ipadOffsetSize);
    } else if (Screen::Aspect() > tallAspect) {
        rt.SetLocalScale(baseScale);
    } else {
        rt.SetLocalScale(iphoneXScale);
        rt.SetLocalPosition(rt.LocalPosition() + iphoneXOffsetPos);
    }
}
