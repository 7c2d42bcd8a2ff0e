#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/save/zt_base_data_save.h"

/// A persisted value of one of the five stored types; use it by the names below.
template <class T, class Default = T>
class ZTValue : public ZTBaseDataSave<T> {
public:
    /// Unbound until `SetKey`.
    ZTValue() = default;
    ZTValue(std::string key, Default defaultValue) { SetKey(std::move(key), defaultValue); }

    /// Binds to a key and loads its value.
    void SetKey(std::string key, Default defaultValue);
    /// For a level or a count: a loaded value outside 0 to `max` is reported and saved as the nearest inside.
    void Limit(T max) requires std::is_same_v<T, int>;

protected:
    void SaveValue() override;
};

using ZTInt = ZTValue<int>;
using ZTFloat = ZTValue<float>;
using ZTBool = ZTValue<bool>;
using ZTString = ZTValue<std::string, std::string_view>;
/// Stored as text, and so is its default. A text that is no number, or a negative or non-finite one, reads 0.
using ZTDouble = ZTValue<double, std::string_view>;
