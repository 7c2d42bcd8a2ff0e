#pragma once

#include <iosfwd>
#include <string_view>

#include "playtest/finger.h"

namespace playtest {

class ScriptLine;
class Session;

/// Carries out the lines of a script on a session; docs/playtest.md lists them.
class ScriptRunner {
public:
    /// `output` gets what `print` and `measure` write.
    ScriptRunner(Session& session, std::ostream& output) : session(session), output(output), finger(session) {}

    /// Throws ScriptError, with `name`, the line and the reason, at the first line that does not hold.
    void Run(std::istream& script, std::string_view name);

private:
    void RunLine(ScriptLine line);

    void Set(ScriptLine& line);
    void Start(ScriptLine& line);
    void Show(ScriptLine& line);
    void Open(ScriptLine& line);
    void Crash(ScriptLine& line);

    void Wait(ScriptLine& line);
    void Until(ScriptLine& line);
    void Away(ScriptLine& line);

    void Tap(ScriptLine& line);
    void TapIfPossible(ScriptLine& line);
    void Press(ScriptLine& line);
    void Move(ScriptLine& line);
    void Release(ScriptLine& line);
    void PlayAtRandom(ScriptLine& line);

    void Ad(ScriptLine& line);
    void Service(ScriptLine& line);

    void Expect(ScriptLine& line);
    void Print(ScriptLine& line);
    void Shot(ScriptLine& line);
    void PrintMeasures(ScriptLine& line);
    void PrintTime(ScriptLine& line);

    Session& session;
    std::ostream& output;
    Finger finger;
};

}  // namespace playtest
