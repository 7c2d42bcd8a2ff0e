#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

// A path here is the tail of a node's full path, with "#N" at its end for the Nth match. Visible matches come first.
namespace playtest {

/// Null when nothing matches.
engine::Node* FindNode(std::string_view path);
/// Throws ScriptError, naming the nearest misses, when nothing matches.
engine::Node& NodeAt(std::string_view path);

bool IsVisible(std::string_view path);
/// For a path that is not visible: which node hides it, or the nearest misses.
std::string WhyNotVisible(std::string_view path);

/// The text of the node's label, or of the first one below it, visible ones first. Throws ScriptError without one.
std::string TextOf(const engine::Node& node);
/// One line for the node and each one below it: components, text, and where it is on screen.
std::string DescribeTree(const engine::Node& node);

}  // namespace playtest
