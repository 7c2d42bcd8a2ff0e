#pragma once

#include <optional>

#include "engine/core/ordered_map.h"
#include "framework/data/ref_line.h"
#include "framework/pool/text_asset.h"
#include "framework/prelude.h"

/// Splits a tab-separated table into rows of named cells. Empty lines are not counted.
class D2TableMgr {
public:
    /// By their first cell, in the order of the file.
    using Rows = OrderedMap<std::string, RefLine>;

    /// A missing asset has no rows.
    static Rows LoadTable(const std::optional<TextAsset>& asset, int fieldLine, int contentLine);
    static Rows LoadTableByText(std::string_view tableName, std::string_view text, int fieldLine, int contentLine);
};
