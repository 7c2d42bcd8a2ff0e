#pragma once

#include <string_view>
#include <vector>

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

/// The rows that a cell such as "1,4,7" names, in that order. What is no number, or names no row, is skipped.
template <class Row>
std::vector<const Row*> GetRowList(std::string_view cell) {
    std::vector<const Row*> rows;
    for (const std::string_view entry : engine::Split(cell, ',')) {
        const auto key = engine::ParseInt(entry);
        if (const Row* row = key ? Row::GetRef(*key) : nullptr) rows.push_back(row);
    }
    return rows;
}
