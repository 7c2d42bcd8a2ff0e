#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Drawable;
class Node;
class QuadBatch;

/// What is visible on a canvas at this moment, back to front. Drawing and presses both read it, so they always agree.
class CanvasContents {
public:
    explicit CanvasContents(Node& root);

    void Draw(QuadBatch& batch) const;
    /// The topmost node that takes presses where a camera's ray passes through it, or none.
    Node* Hit(const Ray& ray) const;

private:
    static constexpr int none = -1;

    /// What a node gets from its ancestors.
    struct Inherited {
        float alpha = 1;
        bool grey = false;
        bool blocksPresses = true;
        int order = 0;
        int clip = none;
        int squash = none;
    };

    struct Item {
        Node* node = nullptr;
        Drawable* drawable = nullptr;  // none: only a rectangle that takes presses
        bool takesPresses = false;
        Inherited state;
    };

    struct ClipRect {
        const Node* node;
        int outer;
        int squash;
    };

    void Collect(Node& node, Inherited state);
    Mat4 DrawnMatrix(const Node& node, int squash) const;
    /// Returns how many rectangles were pushed.
    int PushClips(QuadBatch& batch, int clip) const;

    std::vector<Item> items;
    std::vector<ClipRect> clips;
    std::vector<Mat4> squashes;  // world to world
};

}  // namespace engine
