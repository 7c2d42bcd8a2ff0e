#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of a scoped enum's members, read from the compiler: no list is kept by hand.
namespace engine {

/// The highest value that is searched for names; the lowest is -1. Specialise it for a larger enum.
template <class E>
inline constexpr int enumLimit = 40;

namespace detail {
struct EnumMember {
    int value;
    std::string name;
};
using EnumTable = std::vector<EnumMember>;

EnumTable ReadEnumTable(std::string_view signature);
std::string EnumName(const EnumTable& table, int value);
std::optional<int> EnumValue(const EnumTable& table, std::string_view name);

template <auto... values>
const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... index>
const char* EnumSignatureOf(std::integer_sequence<int, index...>) {
    return EnumSignature<static_cast<E>(index - 1)...>();
}

template <class E>
const EnumTable& TableOf() {
    static const EnumTable table =
        ReadEnumTable(EnumSignatureOf<E>(std::make_integer_sequence<int, enumLimit<E> + 2>()));
    return table;
}
}  // namespace detail

/// The member's name, or the number when no member has that value.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    return detail::EnumName(detail::TableOf<E>(), static_cast<int>(value));
}

/// The member of that name, in any case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = detail::EnumValue(detail::TableOf<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, ascending.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : detail::TableOf<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine
