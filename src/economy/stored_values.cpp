#include "economy/stored_values.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "framework/save/local_save.h"
#include "framework/tools/util.h"

double StoredValues::GetAmount(const std::string& key, bool saveData) {
    double amount = 0;
    if (!Util::TryDoubleParse(LocalSave::GetString(key, "0", saveData), amount) || !std::isfinite(amount)) return 0;
    if (amount < 0) Log::Warning("The saved amount \"{}\" is negative and is read as 0", key);
    return std::max(amount, 0.0);
}

void StoredValues::SetAmount(const std::string& key, double amount) {
    LocalSave::SetString(key, NumberText(amount, "0"));
}

int64_t StoredValues::GetStamp(const std::string& key) {
    return ParseInt64(LocalSave::GetString(key, "0", false)).value_or(0);
}

void StoredValues::SetStamp(const std::string& key, int64_t stamp) {
    LocalSave::SetString(key, std::to_string(stamp));
}
