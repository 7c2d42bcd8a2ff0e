#pragma once

#include <string>
#include <utility>
#include <vector>

/// The values of an analytics event, as text; each is appended to the event's name after a colon.
using EventValues = std::vector<std::string>;

/// The named values of an analytics event, as text, in the order they are sent.
using EventProperties = std::vector<std::pair<std::string, std::string>>;
