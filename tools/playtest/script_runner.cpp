/*
 * Plays a script line by line against the session. Run records the current place and adds it to a
 * failure, RunLine finds the command's handler in a table, and the handler takes its arguments
 * from the ScriptLine and drives the session, the finger or the platform. A handler reports a
 * failure by throwing, which ends the script at that line. Frames pass only when a command lets
 * them, so handlers that change something often step the session themselves, to let the next line
 * see the result.
 */
#include "playtest/script_runner.h"

#include <fmt/format.h>

#include <filesystem>
#include <istream>
#include <map>
#include <ostream>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/ui/window_mgr.h"
#include "platform/local/local_platform.h"
#include "platform/platform.h"
#include "playtest/measure.h"
#include "playtest/monkey.h"
#include "playtest/node_search.h"
#include "playtest/pref_lines.h"
#include "playtest/script_error.h"
#include "playtest/script_line.h"
#include "playtest/session.h"
#include "playtest/showcase.h"

namespace playtest {

using namespace engine;

namespace {

// The limit for the loading window, and for 'until' when the script gives no time.
constexpr double patience = 30;    // seconds
constexpr double moveTime = 0.25;  // seconds
constexpr double adLatency = 0.5;  // seconds from a tap to its advertisement, and from its end to the reward
constexpr std::string_view loadingWindow = "Win_LoadingWindow";

// Turns an obstacle into a failure. 'tap?' leaves this out and looks at the obstacle itself.
Vec2 Require(const Finger::Aim& aim) {
    if (!aim.obstacle.empty()) Fail("{}", aim.obstacle);
    return aim.position;
}

void ExpectVisibility(std::string_view path, bool visible) {
    if (IsVisible(path) == visible) return;
    // NodeAt cannot fail here: a node that should be hidden but is visible has just been found.
    Fail("{}", visible ? WhyNotVisible(path) : NodeAt(path).Path() + " is visible");
}

std::string OpenWindows() {
    std::vector<std::string> names;
    for (const Handle<Node>& node : Scene::Root().Descendants()) {
        if (node->ActiveInTree() && node->name.starts_with("Win_")) names.push_back(node->name);
    }
    return fmt::format("{}", fmt::join(names, " "));
}

}  // namespace

void ScriptRunner::Run(std::istream& script, std::string_view name) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Set before the line runs, because the log watch stamps this place on the errors logged
        // meanwhile. Blank lines and comments count too, so the number matches the file.
        session.log.place = fmt::format("{}:{}: {}", name, ++number, Trim(text));
        try {
            // Parsed inside the try, so an unclosed quote is reported with its place as well.
            RunLine(ScriptLine(text));
        } catch (const std::exception& failure) {
            Fail("{}\n    {}", session.log.place, failure.what());
        }
    }
    // Errors logged after the last line, such as during the session's end, must not be blamed on
    // that line.
    session.log.place = fmt::format("after {}", name);
}

// Takes its own copy of the line, since handlers use up its words.
void ScriptRunner::RunLine(ScriptLine line) {
    static const std::map<std::string, void (ScriptRunner::*)(ScriptLine&)> commands = {
        {"set", &ScriptRunner::Set},         {"start", &ScriptRunner::Start},
        {"show", &ScriptRunner::Show},       {"open", &ScriptRunner::Open},
        {"crash", &ScriptRunner::Crash},     {"wait", &ScriptRunner::Wait},
        {"until", &ScriptRunner::Until},     {"away", &ScriptRunner::Away},
        {"tap", &ScriptRunner::Tap},         {"tap?", &ScriptRunner::TapIfPossible},
        {"press", &ScriptRunner::Press},     {"move", &ScriptRunner::Move},
        {"release", &ScriptRunner::Release}, {"monkey", &ScriptRunner::PlayAtRandom},
        {"ad", &ScriptRunner::Ad},           {"service", &ScriptRunner::Service},
        {"expect", &ScriptRunner::Expect},   {"print", &ScriptRunner::Print},
        {"shot", &ScriptRunner::Shot},       {"measure", &ScriptRunner::PrintMeasures},
        {"time", &ScriptRunner::PrintTime},
    };
    if (line.Empty()) return;
    const std::string word = line.Take("a command");
    const auto command = commands.find(word);
    if (command == commands.end()) Fail("there is no command '{}'", word);
    (this->*command->second)(line);
    // Runs after the handler, so a surplus word is reported when the command has already taken
    // effect. Handlers for which that is too late check earlier.
    line.ExpectEnd();
}

void ScriptRunner::Set(ScriptLine& line) {
    if (session.IsLaunched()) Fail("'set' comes before 'start': the game has already read its save");
    SetPref(line);
}

void ScriptRunner::Start(ScriptLine&) {
    session.Launch();
    // Without this frame the window would not be there yet, and the wait below would end at once,
    // before loading began.
    session.Step();  // the loading window opens in the first frame
    if (!session.RunUntil([] { return !IsVisible(loadingWindow); }, patience)) {
        Fail("the loading window is still open after {} s", patience);
    }
}

// The first scene's name launches the game; another name puts a copy of that template into the
// tree, below PATH if one is given and otherwise below the root.
void ScriptRunner::Show(ScriptLine& line) {
    const std::string path = line.Take("TEMPLATE");
    if (path == App::firstScene) {
        session.Launch();
    } else {
        const Handle<Node> copy = Scene::Instantiate(path, line.Empty() ? Scene::Root() : NodeAt(line.Take("PATH")));
        if (!copy) Fail("the template cannot be loaded");
        copy->SetActive(true);
        Showcase(*copy);
    }
    session.Step();
}

void ScriptRunner::Open(ScriptLine& line) {
    const std::string name = line.Take("the window's class name");
    if (!session.IsLaunched()) Fail("'open' comes after 'start'");
    // Checked apart from opening, so that a misspelt name gives a message of its own.
    if (!WindowMgr::GetWindow(name)) Fail("there is no window {}", name);
    WindowMgr::OpenWindow(name);
    session.Step();
}

void ScriptRunner::Crash(ScriptLine& line) {
    // Checked before the crash instead of after the handler, so a surplus word stops the line
    // while the game still runs. Flushing first keeps earlier output from being lost in the
    // buffer.
    line.ExpectEnd();
    output.flush();
    session.Crash();
}

void ScriptRunner::Wait(ScriptLine& line) {
    session.Run(line.TakeSeconds());
}

void ScriptRunner::Until(ScriptLine& line) {
    const bool visible = line.TakeOneOf({"visible", "hidden"}) == "visible";
    const std::string path = line.Take("PATH");
    // The result is not needed: the check below looks again and, if the time ran out, says which
    // node is in the way or missing.
    session.RunUntil([&] { return IsVisible(path) == visible; }, line.TakeSeconds(patience));
    ExpectVisibility(path, visible);
}

void ScriptRunner::Away(ScriptLine& line) {
    // A plain number, not TakeSeconds, so a negative time is accepted, as in the monkey's absence
    // of -3600.
    session.Away(line.TakeNumber("SECONDS"));
}

void ScriptRunner::Tap(ScriptLine& line) {
    finger.Tap(Require(Finger::AimAt(line.Take("POINT"))));
}

// An obstacle makes this line do nothing, without a failure; a missing POINT still fails.
void ScriptRunner::TapIfPossible(ScriptLine& line) {
    const Finger::Aim aim = Finger::AimAt(line.Take("POINT"));
    if (aim.obstacle.empty()) finger.Tap(aim.position);
}

void ScriptRunner::Press(ScriptLine& line) {
    finger.Press(Require(Finger::AimAt(line.Take("POINT"))));
}

void ScriptRunner::Move(ScriptLine& line) {
    // Uses Locate because a drag may end on something covered or off screen, where AimAt would be
    // too strict.
    const Vec2 target = Require(Finger::Locate(line.Take("POINT")));
    finger.Move(target, line.TakeSeconds(moveTime));
}

void ScriptRunner::Release(ScriptLine&) {
    finger.Release();
}

void ScriptRunner::PlayAtRandom(ScriptLine& line) {
    // The monkey shares the script's finger, and releases it first if an earlier 'press' left it
    // down.
    Monkey(session, finger).Play(line.TakeSeconds());
}

void ScriptRunner::Ad(ScriptLine& line) {
    const bool finish = line.TakeOneOf({"finish", "close"}) == "finish";
    platform::LocalAds& ads = platform::Local().ads;
    // The advertisement may come a little after the tap that asked for it, so this waits up to
    // half a second before failing.
    if (!session.RunUntil([&] { return ads.Showing().has_value(); }, adLatency)) Fail("no advertisement is on screen");
    finish ? ads.Finish() : ads.Close();
    // Lets the reward arrive, so that the next line can already check it.
    session.Run(adLatency);
}

void ScriptRunner::Service(ScriptLine& line) {
    const std::string name = line.Take("the service's name");
    const bool working = line.TakeOneOf({"up", "down"}) == "up";
    if (!platform::SetServiceWorking(name, working)) Fail("there is no service '{}'", name);
}

void ScriptRunner::Expect(ScriptLine& line) {
    const std::string kind = line.TakeOneOf({"pref", "text", "visible", "hidden", "error"});
    if (kind == "pref") {
        ExpectPref(line);
    } else if (kind == "error") {
        // Only notes the expectation. It is compared with the log in LogWatch::Check, and an error
        // logged before this line satisfies it too.
        session.log.Expect(line.Take("TEXT"));
    } else if (kind == "text") {
        const Node& node = NodeAt(line.Take("PATH"));
        const std::string wanted = line.Take("VALUE");
        // Checked before the comparison: for an unquoted Play now, the message is then about the
        // extra word "now" and not about a text that differs from "Play".
        line.ExpectEnd();
        if (TextOf(node) != wanted) Fail("{} reads {:?}", node.Path(), TextOf(node));
    } else {
        ExpectVisibility(line.Take("PATH"), kind == "visible");
    }
}

void ScriptRunner::Print(ScriptLine& line) {
    const std::string kind = line.TakeOneOf({"pref", "text", "tree", "windows"});
    if (kind == "pref") {
        output << PrefText(line.Take("KEY")) << '\n';
    } else if (kind == "text") {
        output << TextOf(NodeAt(line.Take("PATH"))) << '\n';
    } else if (kind == "tree") {
        output << DescribeTree(NodeAt(line.Take("PATH")));
    } else {
        output << OpenWindows() << '\n';
    }
    // Lets a program that reads the output through a pipe see the answer before the next line
    // runs.
    output.flush();
}

void ScriptRunner::Shot(ScriptLine& line) {
    const std::filesystem::path file = line.Take("FILE.png");
    // A bare file name has an empty parent path, which create_directories would reject.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Stepping the game and drawing it are separate calls, so the picture is drawn here before it
    // is saved.
    session.Draw();
    if (!Renderer::SavePng(file)) Fail("the picture cannot be saved");
}

void ScriptRunner::PrintTime(ScriptLine& line) {
    // The rest of the line runs as a command of its own: "time tap Shop" times "tap Shop". The
    // exchange leaves an empty line behind, so the outer RunLine finds no surplus word after the
    // inner one has used them. Whatever the timed command prints comes before the measurement.
    output << MeasureOnce(session, [&] { RunLine(std::exchange(line, ScriptLine(""))); }) << '\n';
}

void ScriptRunner::PrintMeasures(ScriptLine& line) {
    // SECONDS has no fallback here and must be given; endl flushes the result at once.
    output << Measure(session, line.TakeSeconds()) << std::endl;
}

}  // namespace playtest
