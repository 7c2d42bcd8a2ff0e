/*
 * Turns a locale name into a language number, at first from the environment and later from
 * whatever SetLocale is given.
 */
#include "platform/local/local_device.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr int english = 10;
constexpr int unknownLanguage = 42;

// The first match wins, so regions stand before their language.
constexpr std::pair<std::string_view, int> languages[] = {
    {"zh_CN", 40},  {"zh_SG", 40},      {"zh_TW", 41}, {"zh_HK", 41}, {"zh_MO", 41}, {"zh", 6},  {"en", english},
    {"C", english}, {"POSIX", english}, {"fr", 14},    {"de", 15},    {"id", 20},    {"it", 21}, {"ja", 22},
    {"ko", 23},     {"pt", 28},         {"ru", 30},    {"es", 34},    {"th", 36},    {"tr", 37}, {"vi", 39},
};

}  // namespace

LocalDevice::LocalDevice() : language(english) {
    // The order is POSIX precedence, an empty variable counts as unset, and with none set English
    // stays.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            SetLocale(locale);
            break;
        }
    }
}

// "de_AT.UTF-8" is cut to "de_AT" and then to "de", which gives 15, while "zh_TW" matches whole
// and gives 41. A name without a match gives unknownLanguage, not English.
void LocalDevice::SetLocale(std::string_view locale) {
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
    language = unknownLanguage;
    for (const auto& [name, number] : languages) {
        if (name == withRegion || name == bare) {
            language = number;
            break;
        }
    }
}

}  // namespace platform
