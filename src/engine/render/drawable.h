#pragma once

#include "engine/scene/component.h"

namespace engine {

class QuadBatch;

/// The bands that blended things are drawn in, back to front.
enum class SortingLayer { Default, ItemMask, UI };

/// What an effect's positions are relative to.
enum class Space { Local, World };

/// Serves an animator's `color` and `alpha` tracks; false for any other field.
bool AnimateColor(Color& color, std::string_view field, Vec4 value);

/// A component that draws flat, blended shapes, after a camera's solid models. Drawables are sorted by layer, then
/// order, then from far to near, then in tree order.
class Drawable : public Component {
public:
    /// Reads `sortingLayer`, `order` and `depthTest`.
    void Load(const Element& element) override;

    /// Adds this component's shapes. The caller has set the batch's transform to the node's world matrix and its
    /// style to the plain one with the inherited alpha, and restores both afterwards.
    virtual void Draw(QuadBatch& batch) = 0;

    /// True for a canvas: the renderer then leaves the other drawables of this node and of all below it to `Draw`.
    virtual bool DrawsDescendants() const { return false; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    bool depthTest = true;  // whether solid models in front hide it
};

}  // namespace engine
