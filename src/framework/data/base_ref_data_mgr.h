#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/anim/routine.h"
#include "framework/core/singleton.h"
#include "framework/data/ref_table.h"

/// The part of loading a table that does not depend on its row class.
namespace table_loading {

/// `RefManagerCardSkill` is read from "managercardskill".
std::string TableName(const std::type_info& rowType);
/// Hands each row of the asset to `addRow`. A row that fails is logged and skipped.
void ForEachRow(const std::string& tableName, const std::function<void(const RefLine&, int line)>& addRow);

}  // namespace table_loading

/// Fills the tables of row classes from "refdata/".
template <class T>
class BaseRefDataMgr : public Singleton<T> {
public:
    template <class Key, class Row>
    static void LoadGeneric(OrderedMap<Key, Row>& cacheMap) {
        const std::string tableName = table_loading::TableName(typeid(Row));
        Log::Info("LoadTable:<{0}> start ...", tableName);
        Fill(cacheMap, tableName);
    }

    /// The same as a step of a routine. Assets load synchronously, so it never has to wait.
    template <class Key, class Row>
    static Routine Co_LoadGeneric(OrderedMap<Key, Row>& cacheMap, std::string_view tableName = {}) {
        Fill(cacheMap, tableName.empty() ? table_loading::TableName(typeid(Row)) : std::string(tableName));
        co_return;
    }

private:
    template <class Key, class Row>
    static void Fill(OrderedMap<Key, Row>& cacheMap, const std::string& tableName) {
        table_loading::ForEachRow(tableName, [&](const RefLine& cells, int line) {
            Row row;
            const auto keyCell = cells.find(row.GetFirstKeyName());
            const Key key = ParseKey<Key>(keyCell == cells.end() ? "" : keyCell->second);
            row.LoadByLine(cells, line);
            cacheMap.Set(key, std::move(row));
        });
        Log::Info("LoadTable:<{0}> end !!! cnt:{1}", tableName, cacheMap.size());
    }

    template <class Key>
    static Key ParseKey(const std::string& cell) {
        if constexpr (std::is_enum_v<Key>) {
            return ParseEnum<Key>(cell).value();
        } else if constexpr (std::is_same_v<Key, int>) {
            return ParseInt(cell).value_or(0);
        } else {
            return cell;
        }
    }
};
