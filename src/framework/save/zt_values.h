#pragma once

#include <string>
#include <string_view>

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

protected:
    void SaveValue() override;
};

using ZTInt = ZTValue<int>;
using ZTFloat = ZTValue<float>;
using ZTBool = ZTValue<bool>;
using ZTString = ZTValue<std::string, std::string_view>;
/// Stored as text, and so is its default. A text that is no number reads 0.
using ZTDouble = ZTValue<double, std::string_view>;
