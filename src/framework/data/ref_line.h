#pragma once

#include <string>
#include <unordered_map>

/// One row of a table as text: the trimmed cells by column name.
using RefLine = std::unordered_map<std::string, std::string>;
