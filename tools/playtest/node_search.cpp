/*
 * Finds nodes by the tail of their path and explains a search that fails. A path is parsed into a
 * Query, which is matched against the whole tree from the root; the matches are then ordered with
 * the visible ones in front, and the query's index picks one. Nothing is cached, so each call
 * searches the tree as it is at that moment. When no node fits, a second walk ranks similar names
 * for the message. DescribeTree prints a subtree by a recursion of its own.
 */
#include "playtest/node_search.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "playtest/script_error.h"

namespace playtest {

using namespace engine;

namespace {

// A parsed path: "Shop/Row#2" gives the names Shop and Row and the index 1. Without a number
// behind the last '#', as in "Row#x", the hash stays part of the name.
struct Query {
    explicit Query(std::string_view path) {
        const size_t hash = path.rfind('#');
        const auto number = hash == path.npos ? std::nullopt : ParseInt(path.substr(hash + 1));
        if (number) {
            if (*number < 1) Fail("matches are counted from 1");
            index = *number - 1;
            path = path.substr(0, hash);
        }
        names = Split(path, '/');
        // Leading, trailing and doubled slashes leave empty names, which no node should have to
        // match. A path of nothing but slashes ends up without names and stands for the root.
        std::erase(names, "");
    }

    // Compares from the last name backwards while climbing from the node to its parents. It
    // succeeds as soon as the names run out, so ancestors above the first name do not matter.
    bool Matches(const Node* node) const {
        for (auto name = names.rbegin(); name != names.rend(); node = node->Parent()) {
            if (!node) return false;
            // A pooled copy has a slash in its own name, as in "Product/Egg_1(Clone)".
            const auto pieces = Split(node->name, '/');
            // No name would be used up here, and the climb would pass over this node as if it were
            // not there.
            if (pieces.empty()) return false;
            // One node can use up several names. The query "Egg_1(Clone)" also matches the node
            // "Product/Egg_1(Clone)", because the names may run out in the middle of a node's
            // name.
            for (auto piece = pieces.rbegin(); piece != pieces.rend() && name != names.rend(); ++piece, ++name) {
                if (*piece != *name) return false;
            }
        }
        return true;
    }

    // Views into the text given to the constructor, which has to outlive the query.
    std::vector<std::string_view> names;
    size_t index = 0;
};

// Adds a parent before its children and siblings in list order; this is the order in which "#N"
// counts.
void Collect(Node& node, const Query& query, std::vector<Node*>& found) {
    if (query.Matches(&node)) found.push_back(&node);
    for (const auto& child : node.ChildList()) Collect(*child, query, found);
}

std::vector<Node*> MatchesOf(const Query& query) {
    if (query.names.empty()) return {&Scene::Root()};
    std::vector<Node*> found;
    Collect(Scene::Root(), query, found);
    // Stable, so that tree order holds within the visible and within the hidden matches. The
    // number of a match can therefore change when a node is shown or hidden.
    std::stable_partition(found.begin(), found.end(), [](const Node* each) { return each->ActiveInTree(); });
    return found;
}

/// How many letters have to be added, dropped or changed to get from one name to the other, whatever their case.
int EditDistance(std::string_view a, std::string_view b) {
    // Takes an unsigned char because std::tolower is undefined for negative values, which a plain
    // char may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // Before each letter of a, row[j] is the distance from the letters already read to the
        // first j letters of b. One row is enough, as diagonal keeps the old row[j - 1] that is
        // about to be overwritten.
        int diagonal = row[0]++;
        for (size_t j = 1; j <= b.size(); ++j) {
            const int changed = diagonal + (lower(letter) != lower(b[j - 1]));
            diagonal = row[j];
            row[j] = std::min({changed, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

/// Nodes whose name is like the query's last one; those below more of its other names come first.
std::string NearMisses(const Query& query) {
    constexpr size_t shown = 5;
    const std::string_view name = query.names.back();
    // Longer names may differ more: 3 letters allow a distance of 1, 8 letters allow 3.
    const int tolerance = 1 + static_cast<int>(name.size()) / 4;

    std::vector<std::pair<int, std::string>> misses;
    for (const Handle<Node>& node : Scene::Root().Descendants()) {
        const int distance = EditDistance(name, node->name);
        // A name that contains the wanted one passes at any distance: "btnCloseLarge" is 5 away
        // from "btnClose", beyond its tolerance of 3, but is still listed.
        if (distance > tolerance && !Contains(node->name, name)) continue;
        const std::string path = node->Path();
        const auto absent = std::ranges::count_if(query.names, [&](auto piece) { return !Contains(path, piece); });
        const bool hidden = !node->ActiveInTree();
        // Doubling leaves room for the hidden flag to decide ties alone: at distance 1 with one
        // name absent, a visible node scores 4 and a hidden one 5, still ahead of the next visible
        // score, 6.
        misses.emplace_back(2 * (distance + static_cast<int>(absent)) + hidden, hidden ? path + " (hidden)" : path);
    }
    std::ranges::stable_sort(misses, {}, [](const auto& miss) { return miss.first; });

    std::string text = misses.empty() ? "" : "; the nearest are";
    for (size_t i = 0; i < std::min(shown, misses.size()); ++i) text += "\n        " + misses[i].second;
    return text;
}

std::string WhyNotFound(std::string_view path) {
    const Query query(path);
    // Matches exist, so the number behind the '#' was too high. An empty path matches the root and
    // ends here as well, which is why NearMisses can rely on a last name.
    if (const size_t count = MatchesOf(query).size())
        return fmt::format("'{}' has only {} to choose from", path, count);
    return fmt::format("no node's path ends in '{}'{}", path, NearMisses(query));
}

void DescribeChildren(const Node& node, int depth, std::string& text);

void Describe(const Node& node, int depth, std::string& text) {
    text += std::string(2 * static_cast<std::size_t>(depth), ' ') + node.name;
    for (const auto& component : node.Components()) {
        constexpr std::string_view enginePrefix = "engine::";
        const Component& each = *component;
        const std::string type = TypeName(typeid(each));
        text += fmt::format(" <{}>", type.substr(type.starts_with(enginePrefix) ? enginePrefix.size() : 0));
    }
    // The debug format quotes and escapes the text, so a line break in a label does not break the
    // node's line.
    if (const Label* label = node.Peek<Label>()) text += fmt::format(" {:?}", label->Text());
    if (!node.ActiveSelf()) text += " (hidden)";
    if (const auto centre = node.ActiveInTree() ? Interface::ScreenCentre(node) : std::nullopt) {
        // Printed from the top of the screen, while the centre counts from the bottom: on a screen
        // 1000 high, a centre at y 900 is printed as 100.
        text += fmt::format(" at {:.0f},{:.0f}", centre->x, Screen::Size().y - centre->y);
    }
    text += '\n';
    DescribeChildren(node, depth + 1, text);
}

/// Walks a copy of the list: finding where a canvas is seen makes the interface camera on first need, and a child
/// added meanwhile must not pull the list from under the walk.
void DescribeChildren(const Node& node, int depth, std::string& text) {
    for (const Handle<Node>& child : node.Children()) {
        // A handle in the copy can have become null if its node was destroyed during the walk.
        if (child) Describe(*child, depth, text);
    }
}

}  // namespace

Node* FindNode(std::string_view path) {
    const Query query(path);
    const auto found = MatchesOf(query);
    return query.index < found.size() ? found[query.index] : nullptr;
}

Node& NodeAt(std::string_view path) {
    Node* node = FindNode(path);
    if (!node) Fail("{}", WhyNotFound(path));
    return *node;
}

bool IsVisible(std::string_view path) {
    const Node* node = FindNode(path);
    return node && node->ActiveInTree();
}

std::string WhyNotVisible(std::string_view path) {
    const Node* node = FindNode(path);
    if (!node) return WhyNotFound(path);
    // Climbs to the nearest node that is itself switched off; the ones passed on the way are
    // hidden only through it. This needs a node that is not visible, otherwise the climb ends at
    // the root.
    const Node* hider = node;
    while (hider->ActiveSelf() && hider->Parent()) hider = hider->Parent();
    if (hider == node) return fmt::format("{} is hidden", node->Path());
    return fmt::format("{} is hidden, because {} is", node->Path(), hider->name);
}

std::string TextOf(const Node& node) {
    auto labels = node.FindAllBelow<Label>();
    if (labels.empty()) Fail("there is no label on or below {}", node.Path());
    std::stable_partition(labels.begin(), labels.end(),
                          [](const Handle<Label>& label) { return label->node().ActiveInTree(); });
    return labels.front()->Text();
}

std::string DescribeTree(const Node& node) {
    std::string text;
    // The root gets no line of its own; its children start without indentation.
    if (node.Parent()) {
        Describe(node, 0, text);
    } else {
        DescribeChildren(node, 0, text);
    }
    return text;
}

}  // namespace playtest
