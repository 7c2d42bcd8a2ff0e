#include "engine/host/error_box.h"

#include <SDL.h>

#include <string_view>

namespace engine {
namespace {

constexpr int lineWidth = 60;  // in the width of a Latin letter

/// The width of the UTF-8 character that starts at `at`, and its length in bytes. Wide scripts take two.
std::pair<int, std::size_t> CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return {lead >= 0xE1 ? 2 : 1, std::min(length, text.size() - at)};  // from U+1000: CJK, kana, hangul
}

/// Some systems show each line of the box as it is, however long; so the lines are broken here, at a space where
/// there is one.
std::string Wrapped(std::string_view text) {
    std::string wrapped;
    std::size_t lineStart = 0, lastSpace = std::string_view::npos;
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [characterWidth, length] = CharacterAt(text, at);
        if (text[at] == '\n') {
            width = 0;
            lastSpace = std::string_view::npos;
        } else if (width + characterWidth > lineWidth) {
            const std::size_t cut = lastSpace != std::string_view::npos ? lastSpace : at;
            wrapped.append(text.substr(lineStart, cut - lineStart)).push_back('\n');
            lineStart = cut + (cut == lastSpace ? 1 : 0);
            lastSpace = std::string_view::npos;
            width = 0;
            at = lineStart;
            continue;
        } else if (text[at] == ' ') {
            lastSpace = at;
        }
        width += text[at] == '\n' ? 0 : characterWidth;
        at += length;
        if (text[at - length] == '\n') {
            wrapped.append(text.substr(lineStart, at - lineStart));
            lineStart = at;
        }
    }
    return wrapped.append(text.substr(lineStart));
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr) == 0;
}

}  // namespace engine
