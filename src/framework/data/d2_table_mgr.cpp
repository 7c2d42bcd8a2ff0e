/*
 * Turns tab-separated text into rows of named cells, taking the column names from one line and the
 * rows from the content line onwards.
 */
#include "framework/data/d2_table_mgr.h"

#include "engine/core/strings.h"

D2TableMgr::Rows D2TableMgr::LoadTable(const std::optional<TextAsset>& asset, int fieldLine, int contentLine) {
    return asset ? LoadTableByText(asset->name, asset->text, fieldLine, contentLine) : Rows();
}

D2TableMgr::Rows D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view text, int fieldLine,
                                             int contentLine) {
    Rows rows;
    std::vector<std::string> columns;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        // A line of blanks takes a number although it is skipped next; an empty line takes none.
        ++lineNumber;
        if (Trim(line).empty()) continue;

        const auto cells = Split(line, '\t');
        if (lineNumber == fieldLine) {
            for (const std::string_view name : cells) columns.emplace_back(Trim(name));
        }
        if (lineNumber < contentLine) continue;

        if (columns.empty()) {
            Log::Error("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", fieldLine, tableName);
            break;
        }
        // A single cell is a valid row only in a table of one column.
        if (cells.size() <= 1 && cells.size() < columns.size()) {
            Log::Error("这是一个空行,表:{0} , 行:{1}", tableName, lineNumber);
            continue;
        }
        const std::string firstCell(cells.front());
        // The first row with a key wins.
        if (rows.contains(firstCell)) {
            Log::Error("ParseTable duplicate key, name: {0}, key: {1}, line: {2}", tableName, firstCell, lineNumber);
            continue;
        }
        RefLine& row = rows[firstCell];
        // Short lines are padded with "", so every row has every column; cells beyond the named
        // columns are dropped.
        for (std::size_t i = 0; i < columns.size(); ++i) row[columns[i]] = i < cells.size() ? Trim(cells[i]) : "";
    }
    return rows;
}
