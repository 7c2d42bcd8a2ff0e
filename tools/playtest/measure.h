#pragma once

#include <string>

namespace playtest {

class Session;

/// Runs and draws every frame of that time, and gives the costs as one line of JSON. Times are means, apart from the
/// percentile; counts are those of the busiest frame.
std::string Measure(Session& session, double seconds);

}  // namespace playtest
