#pragma once

namespace engine {

bool IsThai(char32_t character);
/// A space that a line may end at, and that takes no room there.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two characters: after spaces and hyphens, between Chinese and Japanese characters
/// except next to punctuation that must stay with its word, and where a Thai syllable surely begins or ends.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
