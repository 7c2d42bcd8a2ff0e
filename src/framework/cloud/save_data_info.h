#pragma once

#include <optional>
#include <string>

enum class SaveDataType { S_Int = 0, S_Float = 1, S_String = 2, S_Bool = 3 };

/// The numbers that a key's owner reads as they are.
struct SaveDataRange {
    double min;
    double max;
};

/// One key that travels with the cloud save, and its value as text.
struct SaveDataInfo {
    SaveDataType type;
    std::string key;
    std::string value;
    /// None: any value of the type will do. A text with a range must be a number, as amounts are.
    std::optional<SaveDataRange> range;
};
