/*
 * Loads, corrects and stores the values behind `ZTValue`. `SetKey` reaches the `Load` overload for
 * the value's type, which reads through `LocalSave` and mends what is out of range; a change runs
 * through `SaveValue` to the matching `Store`. A correction made while loading stays in memory
 * until the next write, whereas `Limit` writes its own back.
 */
#include "framework/save/zt_values.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/save/local_save.h"

namespace {

using Key = std::string_view;

constexpr std::int64_t lastStamp = 253'402'300'799;  // the end of the year 9999
constexpr std::size_t shownText = 40;                // characters of a damaged value that a warning repeats

/// After the read that registers the key: a value from the cloud is restored only when it would be read as it is.
void LimitInCloud(const SaveRule& rule, Key key, double min, double max) {
    if (rule.cloud) CloudSaveMgr::Instance().LimitSaveData(key, min, max);
}

template <class T>
T Limited(Key key, T value, const SaveRule& rule) {
    // Compared with a default rule, so that a rule without limits sends none to the cloud. The
    // caller's read has already registered the key, since it is evaluated as an argument.
    if (rule.min > SaveRule{}.min || rule.max < SaveRule{}.max) LimitInCloud(rule, key, rule.min, rule.max);
    if (value >= rule.min && value <= rule.max) return value;
    // With a range of 0 to 50, 73 becomes 50 and -4 becomes 0. A NaN fails both comparisons and
    // takes the minimum.
    const T nearest = static_cast<T>(value > rule.max ? rule.max : rule.min);
    Log::Warning("The saved value \"{}\" cannot be {} and is read as {}", key, value, nearest);
    return nearest;
}

void Load(Key key, int fallback, const SaveRule& rule, int& value) {
    value = Limited(key, LocalSave::GetInt(key, fallback, rule.cloud), rule);
}
void Load(Key key, float fallback, const SaveRule& rule, float& value) {
    value = Limited(key, LocalSave::GetFloat(key, fallback, rule.cloud), rule);
}
void Load(Key key, bool fallback, const SaveRule& rule, bool& value) {
    value = LocalSave::GetBool(key, fallback, rule.cloud);
}
void Load(Key key, std::string_view fallback, const SaveRule& rule, std::string& value) {
    value = LocalSave::GetString(key, fallback, rule.cloud);
}
// The default is text as well and goes through the same parsing and checks as a stored amount.
void Load(Key key, std::string_view fallback, const SaveRule& rule, double& value) {
    const std::string text = LocalSave::GetString(key, fallback, rule.cloud);
    LimitInCloud(rule, key, 0, rule.max);
    const std::optional<double> amount = ParseDouble(text);
    // Set before the checks, so that the early return leaves 0 and not an older value.
    value = 0;
    if (!amount || !std::isfinite(*amount)) {
        Log::Warning(R"(The saved amount "{}" cannot be read from "{}" and is read as 0)", key,
                     text.substr(0, shownText));
        return;
    }
    if (*amount < 0) Log::Warning("The saved amount \"{}\" is negative and is read as 0", key);
    value = std::max(*amount, 0.0);
}
void Load(Key key, std::int64_t fallback, const SaveRule& rule, std::int64_t& value) {
    const std::optional<std::int64_t> stamp =
        ParseInt64(LocalSave::GetString(key, std::to_string(fallback), rule.cloud));
    value = 0;
    if (stamp && *stamp >= 0 && *stamp <= lastStamp)
        value = *stamp;
    else
        Log::Warning("The saved time \"{}\" is damaged and is read as 0", key);
}

// Only the overload for doubles uses the format; the others take it so that `SaveValue` can make
// the same call for each type.
void Store(Key key, std::string_view, int value) {
    LocalSave::SetInt(key, value);
}
void Store(Key key, std::string_view, float value) {
    LocalSave::SetFloat(key, value);
}
void Store(Key key, std::string_view, bool value) {
    LocalSave::SetBool(key, value);
}
void Store(Key key, std::string_view, const std::string& value) {
    LocalSave::SetString(key, value);
}
void Store(Key key, std::string_view format, double value) {
    LocalSave::SetString(key, NumberText(value, format));
}
void Store(Key key, std::string_view, std::int64_t value) {
    LocalSave::SetString(key, std::to_string(value));
}

}  // namespace

template <class T, class Default>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the key is moved, which the check misses in templates.
void ZTValue<T, Default>::SetKey(std::string key, Default defaultValue, SaveRule rule) {
    this->KEY = std::move(key);
    // Kept as a view, so the format's text must outlive this object, as a literal does.
    format = rule.format;
    // Writes the member directly: binding a key neither runs `ChangeAction` nor writes to the
    // store.
    Load(this->KEY, defaultValue, rule, this->m_value);
}

template <class T, class Default>
void ZTValue<T, Default>::SaveValue() {
    ZTBaseDataSave<T>::SaveValue();
    // Reads the member after `ChangeAction` has run, so a value that the action itself sets is the
    // one stored.
    Store(this->KEY, format, this->m_value);
}

template <class T, class Default>
void ZTValue<T, Default>::Save(std::string_view key, const T& value, SaveRule rule) {
    Store(key, rule.format, value);
}

template <class T, class Default>
void ZTValue<T, Default>::Limit(T max) requires std::is_same_v<T, int> {
    const T value = this->m_value;
    if (value >= T{} && value <= max) return;
    Log::Warning("The saved value \"{}\" cannot be {} and is read as {}", this->KEY, value, value < T{} ? T{} : max);
    // Goes through `SetValue`, so `ChangeAction` runs too. With a `max` of 5, 9 is saved as 5 and
    // -1 as 0.
    this->SetValue(value < T{} ? T{} : max);
}

// The member templates are defined in this source, so a further stored type needs its line here,
// besides its own `Load` and `Store`.
template class ZTValue<int>;
template class ZTValue<float>;
template class ZTValue<bool>;
template class ZTValue<std::string, std::string_view>;
template class ZTValue<double, std::string_view>;
template class ZTValue<std::int64_t>;
