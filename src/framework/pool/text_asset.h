#pragma once

#include <string>

/// A shipped text file: a table or a JSON document.
struct TextAsset {
    std::string name;
    std::string text;
};
