#pragma once

#include <optional>
#include <stdexcept>
#include <string>

/// What a dialog box says.
struct ErrorBox {
    std::string title;
    std::string text;
};

/// For a second copy of the game, the dialog box in the device's language; nothing for other failures.
std::optional<ErrorBox> ErrorBoxFor(const std::exception& failure, int deviceLanguage);

/// Tells the player why the game did not start: on the standard error, and for a second copy of the game also in a
/// dialog box, since a game started from a menu has no terminal.
void ReportStartError(const std::exception& failure);
