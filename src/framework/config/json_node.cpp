/*
 * Parses JSON text and copies it into a tree of JsonNode with values as text, so that callers need
 * no JSON library types.
 */
#include "framework/config/json_node.h"

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"

namespace {

using Json = nlohmann::ordered_json;

// A switch of a test group lies three deep. Going no further keeps a hostile download from exhausting the stack.
constexpr int maxDepth = 3;

// Null, arrays and objects give an empty text.
std::string ValueText(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number()) return engine::NumberText(value.get<double>());
    return value.is_string() ? value.get<std::string>() : std::string();
}

void AddMembers(JsonNode& node, const Json& value, int depth) {
    if (!value.is_object() || depth == maxDepth) return;
    for (const auto& [name, member] : value.items()) {
        node.members.push_back({name, depth == 0 ? name : node.path + "." + name, ValueText(member), {}});
        // The reference to the new child stays valid, because the recursion adds to that child's
        // list and not to this one.
        AddMembers(node.members.back(), member, depth + 1);
    }
}

}  // namespace

std::optional<JsonNode> JsonNode::Parse(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below turns away too.
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    JsonNode root;
    AddMembers(root, document, 0);
    return root;
}

const JsonNode* JsonNode::Find(std::string_view memberName) const {
    for (const JsonNode& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}
