#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font;

/// The game's fonts in order of preference. Each is opened when a text first needs it.
class FontSet {
public:
    static FontSet& Instance();

    /// The first font that has the character, or the main one when none has.
    Font& For(char32_t character);
    Font& Main() { return At(0); }

    /// A tag such as "ja", "ko", "zh-Hans" or "zh-Hant": the same Han character is drawn differently in each.
    void SetLanguage(std::string_view tag);
    const std::string& Language() const { return language; }
    /// Changes whenever texts shaped earlier are out of date.
    int Generation() const { return generation; }

private:
    struct Entry {
        const char* family;
        std::string file{};
        int faceIndex = 0;
        std::unique_ptr<Font> font{};
    };

    FontSet();
    ~FontSet();

    void FindFiles();
    Font& At(std::size_t index);

    std::array<Entry, 4> entries;
    bool filesFound = false;
    std::string language = "en";
    int generation = 0;
};

}  // namespace engine
