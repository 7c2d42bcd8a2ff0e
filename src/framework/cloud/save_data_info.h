#pragma once

#include <string>

enum class SaveDataType { S_Int = 0, S_Float = 1, S_String = 2, S_Bool = 3 };

/// One key that travels with the cloud save, and its value as text.
struct SaveDataInfo {
    SaveDataType type;
    std::string key;
    std::string value;
};
