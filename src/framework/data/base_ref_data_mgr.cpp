/*
 * Derives a table's name from its row class and feeds the parsed rows one by one to the caller's
 * `addRow`.
 */
#include "framework/data/base_ref_data_mgr.h"

#include <cctype>

#include "framework/data/d2_table_mgr.h"
#include "framework/pool/local_asset_mgr.h"

namespace table_loading {
namespace {
constexpr std::string_view rowPrefix = "Ref";
constexpr int fieldLine = 2;
constexpr int contentLine = 3;
}  // namespace

std::string TableName(const std::type_info& rowType) {
    // Three characters are cut without a check, so a row class name must begin with "Ref":
    // `RefUnits` gives "units".
    std::string name = ClassName(rowType).substr(rowPrefix.size());
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

void ForEachRow(const std::string& tableName, const std::function<void(const RefLine&, int)>& addRow) {
    LocalAssetMgr::Load_RefData(tableName, [&](const std::optional<TextAsset>& asset) {
        int line = contentLine;
        for (const auto& [firstCell, cells] : D2TableMgr::LoadTable(asset, fieldLine, contentLine)) {
            try {
                addRow(cells, line);
            } catch (const std::exception& failure) {
                Log::Error(failure.what());
                Log::Error("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", tableName, line);
            }
            // Reached after a failed row too, because the catch stays inside the loop; the static
            // pointer must not outlast these cells.
            RefBase::ClearLine();
            ++line;
        }
    });
}

}  // namespace table_loading
