/*
 * Finds an installed file for each preferred font family and opens the fonts as characters call
 * for them. `For` asks the entries in order through `At`, which looks up all files on its first
 * call and makes a `Font` when its entry is first used. A change of language raises `generation`,
 * so that holders of shaped text can notice it.
 */
#include "engine/text/font_set.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"
#include "engine/text/font.h"

namespace engine {
namespace {

const FcChar8* ToFc(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

std::string TextOf(const FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch) return {};
    // The string belongs to the pattern, so it is copied before the pattern is destroyed.
    return reinterpret_cast<const char*>(value);
}

}  // namespace

FontSet::FontSet() : entries{{{"Quicksand"}, {"Noto Sans"}, {"Noto Sans Thai"}, {"Noto Sans CJK SC"}}} {}

FontSet::~FontSet() = default;

FontSet& FontSet::Instance() {
    static FontSet instance;
    return instance;
}

Font& FontSet::For(char32_t character) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (At(index).Has(character)) return At(index);
    }
    return Main();
}

void FontSet::SetLanguage(std::string_view tag) {
    if (language == tag) return;
    language = tag;
    ++generation;
}

void FontSet::FindFiles() {
    // Set before anything can fail, so a failed search is not repeated; the entries then keep an
    // empty file name.
    filesFound = true;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        Log::Error("The list of installed fonts cannot be read");
        return;
    }
    for (Entry& entry : entries) {
        FcPattern* wanted = FcPatternCreate();
        FcPatternAddString(wanted, FC_FAMILY, ToFc(entry.family));
        FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddBool(wanted, FC_VARIABLE, FcFalse);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        std::string family;
        // Fontconfig returns the nearest font when the family is missing. Its file is used all the
        // same, and comparing the names below decides on the warning alone.
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            family = TextOf(match, FC_FAMILY);
            entry.file = TextOf(match, FC_FILE);
            FcPatternGetInteger(match, FC_INDEX, 0, &entry.faceIndex);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
        if (family != entry.family) Log::Warning(std::string("The font ") + entry.family + " is not installed");
    }
    FcConfigDestroy(config);
}

Font& FontSet::At(std::size_t index) {
    if (!filesFound) FindFiles();
    Entry& entry = entries[index];
    if (!entry.font) entry.font = std::make_unique<Font>(entry.file, entry.faceIndex);
    return *entry.font;
}

}  // namespace engine
