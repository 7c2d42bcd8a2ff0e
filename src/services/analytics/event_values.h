#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// The values of an analytics event, as text; each is appended to the event's name after a colon.
using EventValues = std::vector<std::string>;

/// The named values of an analytics event, as text, in the order they are sent.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

/// Events made while a service has not started wait for it, up to this many: one that never starts costs no more.
inline constexpr std::size_t maxStoredEvents = 1000;
