#pragma once

#include <string>

// The script lines that write and read the preference store.
namespace playtest {

class ScriptLine;

/// Takes "KEY int|float|string VALUE".
void SetPref(ScriptLine& line);
/// Takes "KEY =|<|> VALUE", and throws ScriptError when that does not hold.
void ExpectPref(ScriptLine& line);
/// The stored value, or "(not set)".
std::string PrefText(const std::string& key);

}  // namespace playtest
