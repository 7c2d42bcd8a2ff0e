/*
 * Flattens the tree under a canvas into a list of items, back to front, each with the state
 * inherited from above. Collect fills the list depth first, and the constructor then sorts it by
 * draw order. Draw runs through it forwards and Hit backwards. Items refer to clips and squashes
 * by index, and each clip links to the one around it. The list holds plain pointers to nodes and
 * drawables, so it has to be used before the tree changes.
 */
#include "engine/ui/canvas/canvas_contents.h"

#include <algorithm>
#include <ranges>

#include "engine/core/backwards.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas/node_plane.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// Scales about the middle of a node's rectangle, along the node's own axes. None for a node scaled to nothing.
std::optional<Mat4> ScaleAboutCentre(const Node& node, Vec2 scale) {
    const std::optional<Mat4> toLocal = WorldToPlane(node);
    if (!toLocal) return std::nullopt;
    const Rect rect = node.LocalRect();
    Mat4 local(1);
    local[0][0] = scale.x;
    local[1][1] = scale.y;
    // This shift keeps the centre in place: with the centre at 50 and a scale of 0.9, it is 5, and
    // 50 goes to 45 + 5.
    local[3] = Vec4(rect.Centre() * (1.0f - scale), 0, 1);
    return PlaneToWorld(node) * local * *toLocal;
}

}  // namespace

CanvasContents::CanvasContents(Node& root) {
    Collect(root, {});
    const auto orderOf = [](const Item& item) { return item.state.order; };
    // The sort must be stable, so that items of equal order stay in tree order.
    if (!std::ranges::is_sorted(items, {}, orderOf)) std::ranges::stable_sort(items, {}, orderOf);
}

void CanvasContents::Collect(Node& node, Inherited state) {
    const std::size_t firstItem = items.size();
    bool takesPresses = false;
    bool clipsChildren = false;

    for (const auto& owned : node.Components()) {
        Component* component = owned.get();
        if (!component->Enabled()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            const auto* graphic = dynamic_cast<Graphic*>(drawable);
            if (!drawable->DrawsDescendants()) items.push_back({&node, drawable, graphic && graphic->touch, {}});
        } else if (const auto* button = dynamic_cast<Button*>(component)) {
            takesPresses = true;
            state.grey = state.grey || (!button->interactable && button->greyWhenOff);
            if (button->Squash() == Vec2(1)) continue;
            if (const std::optional<Mat4> squash = ScaleAboutCentre(node, button->Squash())) {
                // The node's own squash applies first and those of its ancestors after it, so a
                // button inside a pressed button shrinks with both.
                squashes.push_back(state.squash == none ? *squash : squashes[state.squash] * *squash);
                state.squash = static_cast<int>(squashes.size()) - 1;
            }
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            state.alpha *= group->alpha;
            state.grey = state.grey || group->grey;
            state.blocksPresses = state.blocksPresses && group->blocksPresses;
        } else if (const auto* drawOrder = dynamic_cast<DrawOrder*>(component)) {
            state.order = drawOrder->order;
            // A node with a draw order leaves the clips around it. Clips found from here down
            // start a new chain.
            state.clip = none;
        } else if (dynamic_cast<ScrollView*>(component)) {
            takesPresses = clipsChildren = true;
        } else if (dynamic_cast<Clip*>(component)) {
            clipsChildren = true;
        } else if (dynamic_cast<PointerArea*>(component)) {
            takesPresses = true;
        }
    }

    // Placed before the children's items, so that Hit, going backwards, finds a child of equal
    // order before the node under it.
    if (takesPresses) items.push_back({&node, nullptr, true, {}});
    // The state is filled in only now because a component late in the list can still change it,
    // and it has to hold for drawables listed earlier as well.
    for (std::size_t i = firstItem; i < items.size(); ++i) items[i].state = state;
    // The node's own items already have their state, so its clip cuts its children but not itself.
    if (clipsChildren) {
        clips.push_back({&node, state.clip, state.squash});
        state.clip = static_cast<int>(clips.size()) - 1;
    }
    for (const auto& child : node.ChildList()) {
        if (child->ActiveSelf()) Collect(*child, state);
    }
}

Mat4 CanvasContents::DrawnMatrix(const Node& node, int squash) const {
    return squash == none ? node.WorldMatrix() : squashes[squash] * node.WorldMatrix();
}

int CanvasContents::PushClips(QuadBatch& batch, int clip) const {
    int pushed = 0;
    for (; clip != none; clip = clips[clip].outer, ++pushed) {
        const Rect rect = clips[clip].node->LocalRect();
        batch.SetTransform(DrawnMatrix(*clips[clip].node, clips[clip].squash));
        batch.PushClip(rect.min, rect.max);
    }
    return pushed;
}

void CanvasContents::Draw(QuadBatch& batch) const {
    const QuadBatch::Style plain = batch.style;
    int clip = none;
    int pushed = 0;
    for (const Item& item : items) {
        if (!item.drawable || item.state.alpha <= 0) continue;
        // Clips change only when the index does. The old chain is then popped whole and the new
        // one pushed, even where both share outer clips.
        if (item.state.clip != clip) {
            for (; pushed > 0; --pushed) batch.PopClip();
            clip = item.state.clip;
            pushed = PushClips(batch, clip);
        }
        // Must come after PushClips, which leaves the transform set for a clip's node.
        batch.SetTransform(DrawnMatrix(*item.node, item.state.squash));
        // Each drawable starts from the style that the batch came with, whatever the one before it
        // has set.
        batch.style = plain;
        batch.style.alpha *= std::min(item.state.alpha, 1.0f);
        batch.style.grey = item.state.grey;
        item.drawable->Draw(batch);
    }
    for (; pushed > 0; --pushed) batch.PopClip();
}

Node* CanvasContents::Hit(const Ray& ray) const {
    for (const Item& item : Backwards(items)) {
        // The test uses the node's own matrix without the squash, so a button keeps its full area
        // while it is drawn smaller.
        if (!item.takesPresses || !item.state.blocksPresses || !PassesThrough(ray, *item.node)) continue;
        // The ray has to pass through each clip of the chain. If one is missed, the search goes on
        // with the items further back.
        int clip = item.state.clip;
        while (clip != none && PassesThrough(ray, *clips[clip].node)) clip = clips[clip].outer;
        if (clip == none) return item.node;
    }
    return nullptr;
}

}  // namespace engine
