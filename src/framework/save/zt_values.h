#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/save/zt_base_data_save.h"

/// How a saved value is read back, so that a damaged or hostile one cannot break the game. With `cloud` the read
/// registers the key for the cloud save, and a restored value is taken only inside the same range.
struct SaveRule {
    /// The limit of a count that has none of its own: beyond all play, and far from overflowing.
    static constexpr int anyCount = 1'000'000;

    /// A level, count or id from 0 to `max`.
    static constexpr SaveRule Count(int max = anyCount, bool cloud = false) { return {cloud, 0, double(max)}; }
    /// A factor or a weight from `min` to `max`.
    static constexpr SaveRule Factor(float min, float max, bool cloud = false) {
        return {cloud, double(min), double(max)};
    }
    /// An amount, written as a whole number unless another format is given.
    static constexpr SaveRule Amount(bool cloud = false, std::string_view format = "0") {
        return {.cloud = cloud, .min = 0, .max = std::numeric_limits<double>::max(), .format = format};
    }
    /// Any value, registered for the cloud.
    static constexpr SaveRule Cloud() { return {.cloud = true}; }

    bool cloud = false;
    /// A number outside is reported and read as the nearest inside. Doubles are never below 0, and time stamps lie
    /// from 0 to the end of the year 9999; there a damaged value reads 0.
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    /// The number format of a double's text; empty for the default.
    std::string_view format{};
};

/// A persisted value of one of the stored types: declared once with its key, its default and its rule, and written
/// through on every change. Use it by the names below; its owner keeps a named pair (`Lv()`, `SetLv()`) over it.
template <class T, class Default = T>
class ZTValue : public ZTBaseDataSave<T> {
public:
    /// Unbound until `SetKey`; until then it holds `start`.
    ZTValue() = default;
    explicit ZTValue(T start) { this->m_value = std::move(start); }
    ZTValue(std::string key, Default defaultValue, SaveRule rule = {}) { SetKey(std::move(key), defaultValue, rule); }

    /// Binds to a key and loads its value by the rule.
    void SetKey(std::string key, Default defaultValue, SaveRule rule = {});
    /// For a level or a count: a loaded value outside 0 to `max` is reported and saved as the nearest inside.
    void Limit(T max) requires std::is_same_v<T, int>;

    /// Changes the value in memory only, for one that changes too often to write each time (its owner writes it at
    /// chosen moments with `SetValue(Value())`), or in place of a read that its owner finds unsound.
    void Hold(T value) { this->m_value = std::move(value); }

    const std::string& Key() const { return this->KEY; }
    /// Writes a key that has no field, as a field with this rule would.
    static void Save(std::string_view key, const T& value, SaveRule rule = {});

protected:
    void SaveValue() override;

private:
    std::string_view format;
};

using ZTInt = ZTValue<int>;
using ZTFloat = ZTValue<float>;
using ZTBool = ZTValue<bool>;
using ZTString = ZTValue<std::string, std::string_view>;
/// Stored as text, and so is its default. A text that is no number, or a negative or non-finite one, reads 0.
using ZTDouble = ZTValue<double, std::string_view>;
/// Unix seconds, stored as text; 0 when there are none, or they are damaged.
using ZTStamp = ZTValue<std::int64_t>;
