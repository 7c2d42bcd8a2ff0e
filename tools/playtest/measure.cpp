/*
 * Times the session's logic and its drawing separately and formats the results as JSON. Measure
 * steps and draws frame after frame, collecting one time of each kind per frame and the highest
 * counts; MeasureOnce times one action and a single drawing after it.
 */
#include "playtest/measure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <vector>

#include "engine/scene/scene.h"
#include "playtest/session.h"

namespace playtest {
namespace {

template <class Action>
double MillisecondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Mean(const std::vector<double>& values) {
    // The list must not be empty, or this divides zero by zero.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    // The first two fields of statm are the total and the resident size in pages. If the file
    // cannot be opened, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

std::string MeasureOnce(Session& session, const std::function<void()>& action) {
    // Timed in a statement of its own: function arguments have no fixed order of evaluation, and
    // the drawing has to come after the action.
    const double logic = MillisecondsOf(action);
    return fmt::format(R"({{"logic_ms": {:.3f}, "draw_ms": {:.2f}}})", logic, MillisecondsOf([&] { session.Draw(); }));
}

std::string Measure(Session& session, double seconds) {
    session.Draw();  // the first drawing builds shaders, meshes and atlases

    std::vector<double> logicTimes, drawTimes;
    engine::FrameStats most;
    int nodes = 0;
    // At least one frame runs even for 0 seconds, because the means and the percentile need a
    // value.
    for (auto frames = std::max<std::int64_t>(1, Session::FramesIn(seconds)); frames > 0; --frames) {
        engine::FrameStats stats;
        logicTimes.push_back(MillisecondsOf([&] { session.Step(); }));
        drawTimes.push_back(MillisecondsOf([&] { stats = session.Draw(); }));
        most.triangles = std::max(most.triangles, stats.triangles);
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.hiddenPixels = std::max(most.hiddenPixels, stats.hiddenPixels);
        nodes = std::max(nodes, engine::Scene::NodeCount());
    }

    // The percentile is read by position, so the times must be in order. With 60 frames the index
    // is 59 * 99 / 100 = 58, the second slowest frame.
    std::ranges::sort(logicTimes);
    return fmt::format(R"({{"logic_ms": {:.3f}, "logic_p99_ms": {:.3f}, "draw_ms": {:.2f}, "triangles": {}, )"
                       R"("draw_calls": {}, "hidden_px": {}, "nodes": {}, "rss_mb": {:.1f}}})",
                       Mean(logicTimes), logicTimes[(logicTimes.size() - 1) * 99 / 100], Mean(drawTimes),
                       most.triangles, most.drawCalls, most.hiddenPixels, nodes, ResidentMegabytes());
}

}  // namespace playtest
