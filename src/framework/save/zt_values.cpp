#include "framework/save/zt_values.h"

#include <cmath>

#include "engine/core/log.h"
#include "framework/save/local_save.h"

namespace {

using Key = std::string_view;

void Load(Key key, int fallback, int& value) {
    value = LocalSave::GetInt(key, fallback);
}
void Load(Key key, float fallback, float& value) {
    value = LocalSave::GetFloat(key, fallback);
}
void Load(Key key, bool fallback, bool& value) {
    value = LocalSave::GetBool(key, fallback);
}
void Load(Key key, std::string_view fallback, std::string& value) {
    value = LocalSave::GetString(key, fallback);
}
void Load(Key key, std::string_view fallback, double& value) {
    const std::optional<double> amount = ParseDouble(LocalSave::GetString(key, fallback));
    value = amount && std::isfinite(*amount) && *amount >= 0 ? *amount : 0;
    if (!amount || value != *amount) Log::Warning("The saved amount \"{}\" cannot be read and is read as 0", key);
}

void Store(Key key, int value) {
    LocalSave::SetInt(key, value);
}
void Store(Key key, float value) {
    LocalSave::SetFloat(key, value);
}
void Store(Key key, bool value) {
    LocalSave::SetBool(key, value);
}
void Store(Key key, const std::string& value) {
    LocalSave::SetString(key, value);
}
void Store(Key key, double value) {
    LocalSave::SetString(key, NumberText(value));
}

}  // namespace

template <class T, class Default>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the key is moved, which the check misses in templates.
void ZTValue<T, Default>::SetKey(std::string key, Default defaultValue) {
    this->KEY = std::move(key);
    Load(this->KEY, defaultValue, this->m_value);
}

template <class T, class Default>
void ZTValue<T, Default>::SaveValue() {
    ZTBaseDataSave<T>::SaveValue();
    Store(this->KEY, this->m_value);
}

template <class T, class Default>
void ZTValue<T, Default>::Limit(T max) requires std::is_same_v<T, int> {
    const T value = this->m_value;
    if (value >= T{} && value <= max) return;
    Log::Warning("The saved value \"{}\" cannot be {} and is read as {}", this->KEY, value, value < T{} ? T{} : max);
    this->SetValue(value < T{} ? T{} : max);
}

template class ZTValue<int>;
template class ZTValue<float>;
template class ZTValue<bool>;
template class ZTValue<std::string, std::string_view>;
template class ZTValue<double, std::string_view>;
