#pragma once

#include "egg_match/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {

/// Keeps a badge or a label drawn just above the sprite of its parent, wherever that is sorted.
class BindSortingOrder : public Component {
public:
    void Load(const Element& element) override { element.Read("offset", offset); }

    void OnLateFrame() override {
        const auto& sourceObject = Get<SpriteRenderer>("..");
        auto& destObject = Get<Drawable>();
        destObject.sortingLayer = sourceObject.sortingLayer;
        destObject.sortingOrder = sourceObject.sortingOrder + offset;
        if (auto* badge = node().Peek<SpriteRenderer>()) badge->mask = sourceObject.mask;
    }

private:
    int offset = 1;
};

}  // namespace egg_match
