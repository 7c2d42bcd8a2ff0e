/*
 * Reads saved numbers and forces them into their range, so that a damaged save gives a usable
 * value and a warning. Counts and factors go to the nearest limit, while amounts and time stamps
 * that cannot be used become 0. Where `saveData` is set, the same range is also given to the cloud
 * save.
 */
#include "economy/stored_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/number_text.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/save/local_save.h"
#include "framework/tools/util.h"

namespace {

constexpr int64_t lastStamp = 253'402'300'799;  // the end of the year 9999
constexpr std::size_t shownText = 40;           // characters of a damaged value that a warning repeats

/// After the read that registers the key: a value from the cloud is restored only when it would be read as it is.
void LimitInCloud(bool saveData, const std::string& key, double min, double max) {
    if (saveData) CloudSaveMgr::Instance().LimitSaveData(key, min, max);
}

// With a range of 0 to 100, 150 becomes 100 and -3 becomes 0. A NaN fails each comparison and so
// ends up as `min`.
template <class T>
T Limited(const std::string& key, T value, T min, T max) {
    if (value >= min && value <= max) return value;
    const T nearest = value > max ? max : min;
    Log::Warning("The saved value \"{}\" cannot be {} and is read as {}", key, value, nearest);
    return nearest;
}

}  // namespace

int StoredValues::GetCount(const std::string& key, int max, bool saveData, int missing) {
    // The `missing` default goes through the same limits, so it should lie between 0 and `max`.
    const int count = LocalSave::GetInt(key, missing, saveData);
    LimitInCloud(saveData, key, 0, max);
    return Limited(key, count, 0, max);
}

float StoredValues::GetFactor(const std::string& key, float missing, float min, float max, bool saveData) {
    const float factor = LocalSave::GetFloat(key, missing, saveData);
    LimitInCloud(saveData, key, min, max);
    return Limited(key, factor, min, max);
}

double StoredValues::GetAmount(const std::string& key, bool saveData) {
    const std::string text = LocalSave::GetString(key, "0", saveData);
    LimitInCloud(saveData, key, 0, std::numeric_limits<double>::max());
    const std::optional<double> amount = ParseDouble(text);
    // Text such as "inf" may parse, yet an infinite amount would spoil any sum it enters, so it is
    // refused like unreadable text.
    if (!amount || !std::isfinite(*amount)) {
        Log::Warning(R"(The saved amount "{}" cannot be read from "{}" and is read as 0)", key,
                     text.substr(0, shownText));
        return 0;
    }
    if (*amount < 0) Log::Warning("The saved amount \"{}\" is negative and is read as 0", key);
    // A negative amount such as -5 becomes 0 here, after the warning.
    return std::max(*amount, 0.0);
}

void StoredValues::SetAmount(const std::string& key, double amount) {
    LocalSave::SetString(key, NumberText(amount, "0"));
}

int64_t StoredValues::GetStamp(const std::string& key) {
    const std::optional<int64_t> stamp = ParseInt64(LocalSave::GetString(key, "0", false));
    // Both ends are valid. A missing key reads as "0" and passes without a warning.
    if (stamp && *stamp >= 0 && *stamp <= lastStamp) return *stamp;
    Log::Warning("The saved time \"{}\" is damaged and is read as 0", key);
    return 0;
}

void StoredValues::SetStamp(const std::string& key, int64_t stamp) {
    LocalSave::SetString(key, std::to_string(stamp));
}
