#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The nearest enabled component of a kind on a node or above it: the one that a press on the node bubbles up to.
template <class T>
T* BubbleTo(const Node* node) {
    for (; node; node = node->Parent()) {
        T* component = node->Peek<T>();
        if (component && component->Enabled()) return component;
    }
    return nullptr;
}

}  // namespace engine
