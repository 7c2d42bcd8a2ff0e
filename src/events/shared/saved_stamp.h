#pragma once

#include <cstdint>
#include <string>

#include "framework/prelude.h"
#include "framework/save/local_save.h"

/// Unix seconds kept in the save as decimal text; 0 when there are none, or the text is no number.
class SavedStamp {
public:
    SavedStamp() = default;
    explicit SavedStamp(std::string saveKey)
        : key(std::move(saveKey)), seconds(ParseInt64(LocalSave::GetString(key, "0")).value_or(0)) {}

    std::int64_t Value() const { return seconds; }
    void SetValue(std::int64_t value) {
        seconds = value;
        LocalSave::SetString(key, NumberText(value));
    }

private:
    std::string key;
    std::int64_t seconds = 0;
};
