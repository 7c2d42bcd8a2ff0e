/*
 * Gives a product the same rotation, scale and tap hint in both stages of its trip. The choices
 * hang on parts of the node's name, so renaming a pooled product can change its look. AddTapHint
 * lends a pooled hand and RemoveTapHint returns it.
 */
#include "factory_scene/products/product_look.h"

#include "economy/cards/random_egg_mgr.h"
#include "engine/core/strings.h"
#include "factory_scene/camera_ctrl.h"
#include "framework/pool/object_pool.h"

namespace product_look {
namespace {
constexpr float woolScale = 0.9f, bigScale = 1.5f, randomEggScale = 2;
}

void Straighten(Node& product) {
    product.SetLocalEuler({0, Contains(product.name, "Egg") ? 180 : 0, 0});
    product.SetLocalScale(1);
}

// The factors multiply: a big wool product gets 0.9 * 1.5 = 1.35, a big random egg 1.5 * 2 = 3.
float ModelScale(const Node& product, bool isBigProduct, bool isRandomEgg) {
    const float own = Contains(product.name, "Wool") ? woolScale : 1;
    return own * (isBigProduct ? bigScale : 1) * (isRandomEgg ? randomEggScale : 1);
}

Handle<Node> AddTapHint(Node& egg) {
    if (RandomEggMgr::Instance().RandomEggGuideComplete()) return {};
    Handle<Node> hint = ObjectPool::Get("SceneFinger", egg);
    if (!hint) return {};
    const Vec3 forward = CameraCtrl::Instance().node().Forward();
    hint->SetForward(forward);
    // Moved against the camera's view direction, which brings the hand in front of the egg.
    hint->SetPosition(hint->Position() - forward);
    return hint;
}

// Accepts an empty handle, and empties a full one so that a second call does nothing.
void RemoveTapHint(Handle<Node>& hint) {
    if (hint) ObjectPool::Recycle(*hint);
    hint = nullptr;
}

}  // namespace product_look
