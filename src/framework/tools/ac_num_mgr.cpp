/*
 * Shortens an amount by dividing it by 1000 until it is below a limit, then adds the suffix for
 * the number of divisions.
 */
#include "framework/tools/ac_num_mgr.h"

#include <cmath>
#include <limits>

#include "framework/data/ref_units.h"

namespace {

constexpr double unitStep = 1000;

std::string WithUnit(double num, int unitCount, std::string_view smallPattern, std::string_view largePattern) {
    // Written as a negation so that NaN is caught too. Infinity must not get further, as dividing
    // it would never end the loop below.
    if (!(num < std::numeric_limits<double>::max())) return NumberText(num);
    const double limit = std::pow(10.0, unitCount);
    if (num < limit) return NumberText(num, smallPattern);
    int n = 0;
    // With a unitCount of 5 the limit is 100000, so 1234567 is divided once, to 1234.567, and n is
    // 1.
    for (; num >= limit; ++n) num /= unitStep;
    return NumberText(num, largePattern) + AcNumMgr::GetUnit(n);
}

}  // namespace

std::string AcNumMgr::ACNum(double num, bool getFloat, int unitCount) {
    return WithUnit(num, unitCount, getFloat ? "#0.0" : "#0", "##.##");
}

std::string AcNumMgr::ACNumToRound(double num, int unitCount) {
    return WithUnit(num, unitCount, "0", "0");
}

std::string AcNumMgr::GetUnit(int n) {
    if (n < 1 || std::ssize(RefUnits::cacheMap) <= n) return {};
    const RefUnits* row = RefUnits::GetRef(n - 1);
    return row ? row->Part : std::string();
}

std::string AcNumMgr::GetNumToUnit(double num) {
    if (!std::isfinite(num)) return {};
    int n = 0;
    for (; num > unitStep; ++n) num /= unitStep;
    return GetUnit(n);
}
