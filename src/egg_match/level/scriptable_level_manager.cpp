/*
 * Looks up a level by number in its own template first, then in a shared list, and returns a copy.
 */
#include "egg_match/level/scriptable_level_manager.h"

#include "egg_match/prelude.h"
#include "engine/assets/templates.h"

namespace egg_match {
namespace {

std::optional<LevelData> Read(const Element* element, int level) {
    LevelData stored;
    if (element) stored.Load(*element);
    // No fields means not stored, so an own template without any falls through to the list.
    return stored.fields.empty() ? std::nullopt : std::optional(stored.DeepCopy(level));
}

}  // namespace

std::optional<LevelData> ScriptableLevelManager::LoadLevel(int level) {
    if (auto own = Read(Templates::Find("Levels/Level_" + std::to_string(level)), level)) return own;
    const Element* list = Templates::Find("Levels/LevelScriptable");
    // Levels count from 1, so level 1 reads `children[0]`.
    const bool listed = list && level >= 1 && level <= std::ssize(list->children);
    return Read(listed ? &list->children[level - 1] : nullptr, level);
}

}  // namespace egg_match
