/*
 * Maps template tags to the functions that make their components; Add derives the tag from the
 * type's name, and Find looks it up.
 */
#include "engine/scene/registry.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::string, Registry::Entry>& Entries() {
    static std::unordered_map<std::string, Registry::Entry> entries;
    return entries;
}

}  // namespace

void Registry::Add(const std::type_info& type, Entry entry) {
    constexpr std::string_view ownPrefix = "engine::";
    std::string tag = TypeName(type);
    if (tag.starts_with(ownPrefix)) tag.erase(0, ownPrefix.size());
    // A type name "engine::A::B" ends up as "A.B".
    for (auto at = tag.find("::"); at != tag.npos; at = tag.find("::")) tag.replace(at, 2, ".");
    // Adding a tag again replaces its entry.
    Entries()[tag] = entry;
}

const Registry::Entry* Registry::Find(const std::string& tag) {
    const auto found = Entries().find(tag);
    return found == Entries().end() ? nullptr : &found->second;
}

}  // namespace engine
