#pragma once

#include <type_traits>

#include "engine/core/ordered_map.h"
#include "framework/core/class_name.h"
#include "framework/data/ref_base.h"

/// Gives a row class its table: the rows by key, in the order of the file. Rows never move or go away.
template <class Row, class Key = int>
class RefTable : public RefBase {
public:
    /// Logs an error and gives null when there is no such row; `cacheMap.Find` asks silently.
    static const Row* GetRef(const Key& key) {
        const Row* row = cacheMap.Find(key);
        if (!row) Log::Error("error {} key:{}", ClassName(typeid(Row)), KeyText(key));
        return row;
    }

    static inline OrderedMap<Key, Row> cacheMap;

private:
    static auto KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return EnumName(key);
        } else {
            return key;
        }
    }
};
