/*
 * Turns XML templates into Element trees that stay in memory for the whole run. Templates::Find
 * and Templates::Parse each obtain a parsed Source and hand it to ExpandFile, which runs an
 * Expander over its top element. The Expander evaluates attributes against a chain of scopes, and
 * an Include starts a nested Expander whose result is merged with the include's leftover
 * attributes, children and Sets. Mistakes are thrown as std::runtime_error and reported by the
 * nearest ExpandChildren loop, or by ExpandFile, which then gives null.
 */
#include "engine/assets/templates.h"

#include <deque>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/expression.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

using Elements = std::vector<Element>;

// An Expander started by ExpandFile has depth 0 and each include adds one, so 32 nested includes
// work and the 33rd throws.
constexpr int maxIncludeDepth = 32;
constexpr int maxRepeats = 10000;

/// A parsed XML file.
struct Source {
    std::string name;
    pugi::xml_document document;
    std::vector<std::ptrdiff_t> lineStarts{0};

    int LineAt(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
    }
};

/// Kept for the whole run, since components point into it.
struct Library {
    // Adding at the end of a deque leaves earlier entries in place, which the pointers in the maps
    // below depend on.
    std::deque<Source> sources;
    std::deque<Element> expanded;
    std::map<std::string, const Source*, std::less<>> sourceByPath;
    std::map<std::string, const Element*, std::less<>> expandedByPath;
};

Library& TheLibrary() {
    static auto* library = new Library;
    return *library;
}

const Source* ParseSource(std::string name, std::string_view text) {
    Source& source = TheLibrary().sources.emplace_back();
    source.name = std::move(name);
    for (auto at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
        source.lineStarts.push_back(static_cast<std::ptrdiff_t>(at + 1));
    }
    const auto result = source.document.load_buffer(text.data(), text.size());
    if (result) return &source;
    Log::Error("{}:{}: {}", source.name, source.LineAt(result.offset), result.description());
    return nullptr;
}

const Source* FindSource(std::string_view path) {
    auto& known = TheLibrary().sourceByPath;
    if (const auto found = known.find(path); found != known.end()) return found->second;
    const std::string name = std::string(path) + ".xml";
    const auto text = Assets::Read(name);
    return known[std::string(path)] = text ? ParseSource(name, *text) : nullptr;
}

void SetAttribute(Element& element, const Element::Attribute& attribute) {
    std::erase_if(element.attributes, [&](const auto& old) { return old.name == attribute.name; });
    element.attributes.push_back({attribute.name, attribute.value});
}

// Follows names downwards: "panel/title" takes the first child named panel, then looks for title
// in it. A later sibling also named panel is not tried. An empty path means the top itself.
Element* FindByPath(Element& top, std::string_view path) {
    if (path.empty()) return &top;
    const auto slash = path.find('/');
    for (Element& child : top.children) {
        const auto name = std::ranges::find(child.attributes, "name", &Element::Attribute::name);
        if (name == child.attributes.end() || name->value != path.substr(0, slash)) continue;
        return FindByPath(child, slash == path.npos ? "" : path.substr(slash + 1));
    }
    return nullptr;
}

/// Applies a <Set> to what an include has made.
void ApplySet(Element& top, Element& set) {
    Element* target = FindByPath(top, set.Text("path"));
    if (const std::string* component = set.Find("component"); component && target && target->tag != *component) {
        const auto found = std::ranges::find(target->children, *component, &Element::tag);
        target = found == target->children.end() ? nullptr : &*found;
    }
    if (!target) return set.Error("nothing is at \"" + set.Text("path") + "\"");
    for (const auto& attribute : set.attributes) {
        if (!attribute.used) SetAttribute(*target, attribute);
    }
    std::ranges::move(set.children, std::back_inserter(target->children));
}

/// Works out the directives of one file, or of one <Define> in it.
class Expander {
public:
    /// `include` is the <Include> that asked for it, with its attributes and children already expanded.
    Expander(const Source& file, Element& include, int includeDepth)
        : source(file), call(include), depth(includeDepth) {}

    // A Template or Define gives its children and any other element gives itself, so a file can
    // also be one bare node. The outer scope is only pointed to and must outlive the call.
    Elements Expand(pugi::xml_node body, const Scope* outer) {
        Scope scope{outer};
        Elements made;
        if (IsWrapper(body)) {
            ExpandChildren(body, scope, made);
        } else {
            ExpandOne(body, scope, made);
        }
        return made;
    }

private:
    static bool IsWrapper(pugi::xml_node node) {
        return node.name() == std::string_view("Template") || node.name() == std::string_view("Define");
    }

    // Opens a scope of its own, so a Param or Let is seen by later siblings and their contents but
    // not after the parent ends, even when that parent is an If.
    void ExpandChildren(pugi::xml_node parent, const Scope& outer, Elements& made) {
        Scope scope{&outer};
        // Starts as true so that an Else with no If before it makes nothing. If an If tests 0, an
        // Else tests 1 and a last Else has no test, the second is taken and the third skipped.
        bool chosen = true;  // whether a branch of the latest <If> was taken
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() != pugi::node_element) continue;
            try {
                const std::string_view tag = child.name();
                if (tag == "If") chosen = false;
                if (tag != "If" && tag != "Else") {
                    ExpandOne(child, scope, made);
                } else if (!chosen && IsTrue(child.attribute("test").as_string("1"), scope)) {
                    chosen = true;
                    ExpandChildren(child, scope, made);
                }
            } catch (const std::runtime_error& mistake) {
                // Caught for each child, so a mistake in one does not keep its siblings from being
                // expanded.
                Blank(child).Error(mistake.what());
            }
        }
    }

    void ExpandOne(pugi::xml_node node, Scope& scope, Elements& made) {
        const std::string_view tag = node.name();
        if (tag == "Define" || !IsTrue(node.attribute("if").as_string("1"), scope)) return;
        if (tag == "Param") return DeclareParameter(node, scope);

        Element element = Blank(node);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (attribute.name() == std::string_view("if")) continue;
            element.attributes.push_back({attribute.name(), Substitute(attribute.value(), scope)});
            // Entered at once, so a later attribute of the same Let can use it: with a="2" and
            // b="${a}", b becomes 2.
            if (tag == "Let") scope.values.emplace_back(attribute.name(), element.attributes.back().value);
        }

        if (tag == "Let") return;
        if (tag == "Repeat") return ExpandRepeat(node, element, scope, made);
        if (tag == "Slot") return FillSlot(made);
        // An include's children are expanded here, in the caller's scope, before the template
        // receives them. A Repeat has returned by now, since its body needs a new scope each
        // round.
        ExpandChildren(node, scope, element.children);
        if (tag == "Include") return ExpandInclude(element, scope, made);
        made.push_back(std::move(element));
    }

    void DeclareParameter(pugi::xml_node node, Scope& scope) const {
        const std::string name = node.attribute("name").value();
        const std::string* given = call.Find(name);
        if (!given && !node.attribute("default")) call.Error("the parameter \"" + name + "\" is missing");
        scope.values.emplace_back(name, given ? *given : Substitute(node.attribute("default").value(), scope));
    }

    void ExpandRepeat(pugi::xml_node node, const Element& repeat, const Scope& outer, Elements& made) {
        const std::string list = repeat.Text("each");
        const auto items = Contains(list, ";") ? Split(list, ';') : Words(list);
        const int count =
            static_cast<int>(std::clamp<float>(repeat.Get("count", static_cast<float>(items.size())), 0, maxRepeats));
        const int first = repeat.Get("from", 0);
        const std::string variable = repeat.Text("var", items.empty() ? "i" : "item");
        const std::string index = items.empty() ? variable : repeat.Text("index", "i");
        repeat.ReportUnused();

        for (int i = 0; i < count; ++i) {
            Scope scope{&outer, {{index, std::to_string(first + i)}}};
            // A count above the number of items starts over: items a and b with count 3 give a, b,
            // a. The "from" value shifts the index alone.
            if (!items.empty()) scope.values.emplace_back(variable, Trim(items[i % items.size()]));
            ExpandChildren(node, scope, made);
        }
    }

    void FillSlot(Elements& made) {
        Elements sets;
        // Sets stay behind for ExpandInclude to apply once the template is made. The other
        // children move out, so a second Slot finds nothing left.
        for (Element& child : call.children) (child.tag == "Set" ? sets : made).push_back(std::move(child));
        call.children = std::move(sets);
    }

    void ExpandInclude(Element& include, const Scope& scope, Elements& made) const {
        if (depth >= maxIncludeDepth) throw std::runtime_error("includes go round in a circle");
        const std::string reference = include.Text("template");
        // There are three forms: "#Row" is a Define in this file, "ui/list" a whole file and
        // "ui/list#Row" a Define in another file.
        const auto hash = reference.find('#');
        const Source* file = hash == 0 ? &source : FindSource(reference.substr(0, hash));
        pugi::xml_node body = file ? file->document.document_element() : pugi::xml_node();
        if (hash != reference.npos) body = body.find_child_by_attribute("Define", "name", &reference[hash + 1]);
        if (!body) throw std::runtime_error("there is no template \"" + reference + "\"");

        Expander inner(*file, include, depth + 1);
        // A Define in the same file sees the scope of its include, one in another file sees that
        // file's constants, and a whole file starts from an empty scope.
        const Scope constants = hash != 0 && hash != reference.npos ? inner.Constants() : Scope();
        Elements parts = inner.Expand(body, hash == 0 ? &scope : &constants);
        if (parts.empty()) return;

        // Must follow Expand, which looks up parameters in the include and may move its children
        // into a Slot. Attributes still unused go to the first part and replace those of the same
        // name.
        for (const auto& attribute : include.attributes) {
            if (!attribute.used) SetAttribute(parts.front(), attribute);
        }
        for (Element& child : include.children) {
            if (child.tag == "Set") {
                ApplySet(parts.front(), child);
            } else {
                parts.front().children.push_back(std::move(child));
            }
        }
        std::ranges::move(parts, std::back_inserter(made));
    }

    /// The <Let>s at the top of a file of definitions.
    Scope Constants() {
        Scope scope;
        Elements none;
        const pugi::xml_node top = source.document.document_element();
        // With a Param, the Lets may depend on values that an include gives, so none are worked
        // out here.
        if (top.child("Param")) return scope;
        for (const pugi::xml_node let : top.children("Let")) ExpandOne(let, scope, none);
        return scope;
    }

    Element Blank(pugi::xml_node node) const {
        Element element;
        element.tag = node.name();
        element.file = source.name;
        element.line = source.LineAt(node.offset_debug());
        return element;
    }

    const Source& source;
    Element& call;
    int depth;
};

/// Leaves a component that reads its own children nothing but its data.
void SeparateNodes(Element& element) {
    for (Element& child : element.children) SeparateNodes(child);
    const Registry::Entry* entry = Registry::Find(element.tag);
    if (!entry || entry->nested != Nested::Data) return;
    Elements data;
    for (Element& child : element.children) {
        (child.tag == "Node" || Registry::Find(child.tag) ? element.nodes : data).push_back(std::move(child));
    }
    element.children = std::move(data);
}

/// An expanded template is kept for the whole run, so without the room that growing left.
void Compact(Element& element) {
    // Shrinking can move elements to new storage, so this has to run before anything holds a
    // pointer into the tree.
    for (std::vector<Element>* list : {&element.children, &element.nodes}) {
        for (Element& child : *list) Compact(child);
        list->shrink_to_fit();
    }
    element.attributes.shrink_to_fit();
}

const Element* ExpandFile(const Source* source) {
    if (!source) return nullptr;
    // Plays the part of an include without attributes or children, so parameters fall back on
    // their defaults and slots stay empty.
    Element call;
    call.tag = "Template";
    call.file = source->name;
    call.line = 1;
    try {
        Elements made = Expander(*source, call, 0).Expand(source->document.document_element(), nullptr);
        if (made.size() != 1) throw std::runtime_error("a template must make exactly one top node");
        SeparateNodes(made.front());
        Compact(made.front());
        return &TheLibrary().expanded.emplace_back(std::move(made.front()));
    } catch (const std::runtime_error& mistake) {
        call.Error(mistake.what());
        return nullptr;
    }
}

}  // namespace

const Element* Templates::Find(std::string_view path) {
    auto& known = TheLibrary().expandedByPath;
    if (const auto found = known.find(path); found != known.end()) return found->second;
    // A null result is remembered too, so a template that failed is not read or expanded again.
    return known[std::string(path)] = ExpandFile(FindSource(path));
}

const Element* Templates::Parse(std::string_view xml) {
    // Nothing is looked up by text: each call adds another source to the library, and another tree
    // if it succeeds.
    return ExpandFile(ParseSource("text", xml));
}

}  // namespace engine
