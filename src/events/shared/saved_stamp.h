#pragma once

#include <cstdint>
#include <string>

#include "economy/stored_values.h"

/// Unix seconds that are written through to the save; 0 when there are none, or they are damaged.
class SavedStamp {
public:
    SavedStamp() = default;
    explicit SavedStamp(std::string saveKey) : key(std::move(saveKey)), seconds(StoredValues::GetStamp(key)) {}

    std::int64_t Value() const { return seconds; }
    void SetValue(std::int64_t value) {
        seconds = value;
        StoredValues::SetStamp(key, value);
    }

private:
    std::string key;
    std::int64_t seconds = 0;
};
