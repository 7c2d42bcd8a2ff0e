/*
 * Turns the compiler's spelling of a list of enum values into a table, and looks up names and
 * values in it.
 */
#include "engine/core/enum_names.h"

#include "engine/core/strings.h"

namespace engine::detail {

// The signature ends in "{(Type)-1, Type::First, Type::Second, (Type)2}]": a cast stands where no member has the value.
EnumTable ReadEnumTable(std::string_view signature) {
    const auto first = signature.find("= {") + 3;
    EnumTable table;
    // A member's value follows from its place in the list, which EnumSignatureOf starts at -1.
    // Casts are therefore counted although they get no entry.
    int value = -1;
    for (const std::string_view item : Split(signature.substr(first, signature.rfind('}') - first), ',')) {
        if (!Trim(item).starts_with('(')) table.push_back({value, std::string(Trim(item.substr(item.rfind(':') + 1)))});
        ++value;
    }
    return table;
}

std::string EnumName(const EnumTable& table, int value) {
    for (const EnumMember& member : table) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

// Only names are found; the number that EnumName gives for a nameless value is not read back.
std::optional<int> EnumValue(const EnumTable& table, std::string_view name) {
    for (const EnumMember& member : table) {
        if (EqualsIgnoringCase(member.name, Trim(name))) return member.value;
    }
    return std::nullopt;
}

}  // namespace engine::detail
