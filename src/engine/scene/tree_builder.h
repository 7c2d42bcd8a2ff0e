#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Makes nodes and components from a template or from a subtree, and wakes them once they all stand.
class TreeBuilder {
public:
    static Node& Instantiate(const Element& element, Node& parent);
    static Node& Clone(const Node& original, Node& parent);

private:
    static Node& BuildNode(const Element& element, Node& parent);
    static void Furnish(const Element& element, Node& node);
    static Node& CopyNode(const Node& original, Node& parent);
    static Component* AddComponent(const Element& element, Node& node);
    static void Collect(const Node& node, std::vector<Handle<Component>>& components);
    static Node& Wake(Node& top);
};

}  // namespace engine
