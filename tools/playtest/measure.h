#pragma once

#include <functional>
#include <string>

namespace playtest {

class Session;

/// Runs and draws every frame of that time, and gives the costs as one line of JSON. Times are means, apart from the
/// percentile; counts are those of the busiest frame.
std::string Measure(Session& session, double seconds);

/// Times an action and the drawing of the frame after it, as one line of JSON.
std::string MeasureOnce(Session& session, const std::function<void()>& action);

}  // namespace playtest
