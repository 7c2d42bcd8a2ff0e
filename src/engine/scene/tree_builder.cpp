/*
 * Turns template elements into nodes and components, and copies existing subtrees. Both ways have
 * two stages. First BuildNode or CopyNode makes the whole subtree, with components attached and
 * loaded but not yet created. Then Wake creates them all and only afterwards lets them run, so
 * their hooks meet a complete tree. BuildNode and Furnish call each other: an inner element
 * becomes either a child node or a component on the current node, as MakesNode decides.
 */
#include "engine/scene/tree_builder.h"

#include "engine/core/strings.h"
#include "engine/scene/hooks.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr std::string_view nodeAttributes[] = {"name",  "pos",    "rot",    "scale", "size", "anchor",
                                               "pivot", "margin", "active", "layer", "tag"};

bool MakesNode(const Element& element) {
    // One of these attributes is enough: an Image element with a size gets its own node, while one
    // without them becomes a component of the node around it.
    return element.tag == "Node" || std::ranges::any_of(element.attributes, [](const Element::Attribute& attribute) {
               return std::ranges::count(nodeAttributes, attribute.name) > 0;
           });
}

/// Two or four shares, or words such as "top-left", "stretch" and "bottom-stretch".
bool ParseAnchors(std::string_view text, Vec2& min, Vec2& max) {
    if (std::vector<float> shares; ParseValue(text, shares)) {
        if (shares.size() != 2 && shares.size() != 4) return false;
        min = {shares[0], shares[1]};
        // With two shares these are indices 0 and 1 again, so max equals min; with four they are 2
        // and 3.
        max = {shares[shares.size() - 2], shares.back()};
        return true;
    }
    min = Vec2(0.5f);
    // A word that fixes an axis takes it out of the stretch. "bottom-stretch" fixes y at 0 and
    // stretches x, giving (0, 0) to (1, 0); "stretch-x" stretches x too but leaves y at 0.5.
    bool stretch = false, freeX = true, freeY = true;
    for (const std::string_view word : Split(text, '-')) {
        if (word == "left" || word == "right" || word == "y") {
            freeX = false;
            if (word != "y") min.x = word == "right" ? 1 : 0;
        } else if (word == "bottom" || word == "top" || word == "x") {
            freeY = false;
            if (word != "x") min.y = word == "top" ? 1 : 0;
        } else if (word == "stretch" || word == "fill") {
            stretch = true;
        } else if (word != "centre" && word != "center") {
            return false;
        }
    }
    max = min;
    for (int axis = 0; axis < 2; ++axis) {
        if (!stretch || !(axis == 0 ? freeX : freeY)) continue;
        min[axis] = 0;
        max[axis] = 1;
    }
    return true;
}

/// Insets the stretched axes: "all", "sides ends" or "left top right bottom".
void ApplyMargin(const Element& element, Node& node) {
    std::vector<float> sides;
    if (!element.Read("margin", sides)) return;
    if (sides.empty() || 4 % sides.size() != 0) return element.Error("a margin has one, two or four numbers");
    // The modulo repeats short lists: with two numbers, left and right take the first, top and
    // bottom the second.
    const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    const Vec2 low{side(0), side(3)}, high{side(2), side(1)};
    Vec2 size = node.SizeDelta(), position = node.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
        // For anchors 0 to 1 in a parent 200 wide, margins of 10 left and 30 right give a size
        // delta of -40, so a width of 160. With both pivots at 0.5 the position moves by 10 - 20 =
        // -10, and the rectangle spans -90 to 70 around the parent's pivot.
        size[axis] = -low[axis] - high[axis];
        position[axis] += low[axis] + size[axis] * node.Pivot()[axis];
    }
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

void ApplyRectangle(const Element& element, Node& node) {
    Vec2 min, max;
    if (const std::string* text = element.Find("anchor")) {
        ParseAnchors(*text, min, max) ? node.SetAnchors(min, max) : element.Error("bad anchor \"" + *text + "\"");
    }
    if (const std::string* text = element.Find("pivot")) {
        ParseAnchors(*text, min, max) ? node.SetPivot(min) : element.Error("bad pivot \"" + *text + "\"");
    }
    node.SetSizeDelta(element.Get("size", Vec2(0)));
    // Comes last because it reads the anchors and pivot set above and replaces the size on
    // stretched axes.
    ApplyMargin(element, node);
}

std::string FileStem(std::string_view file) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so nothing is cut.
    // "Prefab/Box/carton.xml" gives "carton".
    file.remove_prefix(file.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

Node& TreeBuilder::Instantiate(const Element& element, Node& parent) {
    Node& top = BuildNode(element, parent);
    // BuildNode has used the tag as the name; the file's name replaces it before Wake runs any
    // Create.
    if (!element.Has("name")) top.name = FileStem(element.file);
    return Wake(top);
}

Node& TreeBuilder::Clone(const Node& original, Node& parent) {
    return Wake(CopyNode(original, parent));
}

Node& TreeBuilder::BuildNode(const Element& element, Node& parent) {
    Node& node = parent.AddChild(element.Text("name", element.tag));
    element.Read("tag", node.tag);
    if (const std::string* layer = element.Find("layer")) node.SetLayer(*layer);
    // Done while the node has no components, so no hook runs for it.
    node.SetActive(element.Get("active", true));
    // Written without MarkMoved, since a new node is already marked. The position has to be in
    // place before ApplyRectangle, as a margin adds to it.
    element.Read("pos", node.offset);
    element.Read("scale", node.scale);
    if (Vec3 angles(0); element.Read("rot", angles)) node.SetLocalEuler(angles);
    ApplyRectangle(element, node);
    Furnish(element, node);
    return node;
}

void TreeBuilder::Furnish(const Element& element, Node& node) {
    // An unknown tag drops the elements inside it as well.
    if (element.tag != "Node" && !AddComponent(element, node)) return element.Error("there is no such component");
    element.ReportUnused();
    const Registry::Entry* entry = Registry::Find(element.tag);
    // With Nested::Data the inner elements belong to the component, so element.nodes is walked
    // instead.
    for (const Element& child : entry && entry->nested == Nested::Data ? element.nodes : element.children) {
        if (MakesNode(child)) {
            BuildNode(child, node);
        } else {
            Furnish(child, node);
        }
    }
}

Component* TreeBuilder::AddComponent(const Element& element, Node& node) {
    const Registry::Entry* entry = Registry::Find(element.tag);
    if (!entry) return nullptr;
    Component& component = node.Attach(entry->make());
    // A pointer, not a copy: CopyNode loads from it again, so the element has to outlive the
    // component.
    component.source = &element;
    element.Read("enabled", component.enabled);
    RunHook(component, [&] { component.Load(element); });
    return &component;
}

Node& TreeBuilder::CopyNode(const Node& original, Node& parent) {
    const auto children = original.Children();  // before the copy can become one of them
    Node& copy = parent.AddChild(original.name);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.activeSelf);
    for (const auto& component : original.components) {
        // Components added by code have no source and are not copied. A source is set only for a
        // registered tag, and entries are not taken out, so AddComponent gives no null here.
        if (component->source && !component->removed)
            AddComponent(*component->source, copy)->enabled = component->enabled;
    }

    // Copied after the components are loaded, so the original's present pose wins over what Load
    // may have set. SetAnchors below marks the node as moved for all these direct writes.
    copy.offset = original.offset;
    copy.angles = original.angles;
    copy.rotation = original.rotation;
    copy.scale = original.scale;
    copy.pivot = original.pivot;
    copy.sizeDelta = original.sizeDelta;
    copy.SetAnchors(original.anchorMin, original.anchorMax);
    for (const Handle<Node>& child : children) {
        if (!child->doomed) CopyNode(*child, copy);
    }
    return copy;
}

void TreeBuilder::Collect(const Node& node, std::vector<Handle<Component>>& components) {
    // Children go first, so their Create runs before that of the components above them.
    for (const auto& child : node.children) Collect(*child, components);
    for (const auto& component : node.components) components.emplace_back(*component);
}

Node& TreeBuilder::Wake(Node& top) {
    std::vector<Handle<Component>> components;
    Collect(top, components);
    for (const Handle<Component>& component : components) component->Create();
    // A second pass, so that a component that begins to run finds the others already created.
    for (const Handle<Component>& component : components) component->RefreshRunning();
    return top;
}

}  // namespace engine
