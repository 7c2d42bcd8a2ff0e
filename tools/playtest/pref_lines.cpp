/*
 * Carries out the script lines that write, check and print stored preferences. Words are taken
 * from the ScriptLine in order, and a failure is thrown as a ScriptError. Checks and printing
 * share PrefText, so a script compares against the same text that it can print.
 */
#include "playtest/pref_lines.h"

#include "engine/core/number_text.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "playtest/script_error.h"
#include "playtest/script_line.h"

namespace playtest {

using namespace engine;
using platform::Prefs;

namespace {

template <class Number>
Number Require(std::optional<Number> number, std::string_view text) {
    // The message quotes the script's own word, since an empty optional no longer knows it.
    if (!number) Fail("'{}' is not a number of the kind that is needed here", text);
    return *number;
}

}  // namespace

void SetPref(ScriptLine& line) {
    const std::string key = line.Take("KEY");
    const std::string type = line.TakeOneOf({"int", "float", "string"});
    const std::string value = line.Take("VALUE");
    if (type == "int") {
        // The number is parsed before SetInt is called, so a bad one leaves the stored value as it
        // was.
        Prefs().SetInt(key, Require(ParseInt(value), value));
    } else if (type == "float") {
        Prefs().SetFloat(key, Require(ParseFloat(value), value));
    } else {
        Prefs().SetString(key, value);
    }
    platform::EndFrame();
}

void ExpectPref(ScriptLine& line) {
    const std::string key = line.Take("KEY");
    const std::string relation = line.TakeOneOf({"=", "<", ">"});
    const std::string wanted = line.Take("VALUE");
    // Checked first because PrefText answers "(not set)" for a missing key, which a script's VALUE
    // could equal.
    if (!Prefs().HasKey(key)) Fail("{} is not set", key);

    // Through its shortest text, the float 0.1 equals the script's 0.1.
    const std::string stored = PrefText(key);
    const auto left = ParseDouble(stored), right = ParseDouble(wanted);
    if (relation == "=") {
        // Two numbers are compared by value, so a stored 1 equals "1.0"; if either side is not a
        // number, the texts must be identical.
        if (left && right ? *left == *right : stored == wanted) return;
    } else {
        const double difference = Require(left, stored) - Require(right, wanted);
        // Equal values satisfy neither relation.
        if (relation == "<" ? difference < 0 : difference > 0) return;
    }
    Fail("{} is {}", key, stored.empty() ? "empty" : stored);
}

std::string PrefText(const std::string& key) {
    const auto* value = Prefs().Find(key);
    if (!value) return "(not set)";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

}  // namespace playtest
