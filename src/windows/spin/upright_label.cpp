#include "windows/spin/upright_label.h"

void UprightLabel::Settle() {
    const Node* segment = node().Parent();
    if (!segment) return;
    // A label at the very side reads along the radius either way; it is left as it stands.
    constexpr float sideways = 0.02f;
    const bool downwards = segment->Up().y < -sideways;
    if (downwards == turned) return;
    turned = downwards;
    node().SetLocalEuler({0, 0, turned ? 180.f : 0.f});
}
