#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A member of the configuration document: its value as text, and its own members in document order.
struct JsonNode {
    /// Nothing when the text is not a JSON object.
    static std::optional<JsonNode> Parse(std::string_view json);

    /// Null when there is no such member.
    const JsonNode* Find(std::string_view memberName) const;

    std::string name;
    std::string path;  // the names from the top, between dots
    std::string text;  // "True" or "False", a number, or a string without its quotes
    std::vector<JsonNode> members;
};
