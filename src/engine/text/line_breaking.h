#pragma once

#include <string_view>
#include <vector>

namespace engine {

bool IsThai(char32_t character);
/// A space that a line may end at, and that takes no room there.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two characters: after spaces and hyphens, and between Chinese and Japanese
/// characters except next to punctuation that must stay with its word. Never between two Thai letters: Thai is written
/// without spaces, and only a dictionary knows where its words begin (`ThaiWordStarts`).
bool CanBreakBetween(char32_t before, char32_t after);

/// For each character, whether a Thai word begins there, after another Thai letter. Elsewhere it is false.
std::vector<bool> ThaiWordStarts(std::u32string_view text);

}  // namespace engine
