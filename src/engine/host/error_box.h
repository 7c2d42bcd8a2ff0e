#pragma once

#include <string>

namespace engine {

/// A dialog box of the system's own, which needs no window of the game: for a game started from a menu, which has no
/// terminal to read. False when there is no display to show it on.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
