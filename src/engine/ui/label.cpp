/*
 * Holds a text and its format, and leaves measuring, shrinking and drawing to the text block. A
 * label with a language key shows the key itself until OnCreate hands it to the binder, so the
 * binder has to be set before such labels are created.
 */
#include "engine/ui/label.h"

#include <utility>

#include "engine/render/quad_batch.h"
#include "engine/text/font_set.h"
#include "engine/ui/layout/placement.h"

namespace engine {
namespace {

/// Large text looks clogged with an outline that has grown in proportion.
float DefaultOutlineWidth(float fontSize) {
    // At size 20 the outline is 2.5 wide, an eighth; at size 100 the second term wins with 7.9
    // instead of 12.5.
    return std::min(0.125f * fontSize, 1.9f + 0.06f * fontSize);
}

Label::KeyBinder& TheKeyBinder() {
    static Label::KeyBinder binder;
    return binder;
}

std::string WithLineBreaks(std::string text) {
    // Turns a backslash followed by an n, as written in a template, into a real line break.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void Label::SetKeyBinder(KeyBinder binder) {
    TheKeyBinder() = std::move(binder);
}

void Label::SetLanguage(std::string_view tag) {
    FontSet::Instance().SetLanguage(tag);
}

void Label::Load(const Element& element) {
    Graphic::Load(element);
    element.Read("font", format.fontSize);
    element.Read("wrap", format.wrap);
    element.Read("shrink", format.shrink);
    element.Read("lineSpacing", format.lineSpacing);
    ReadAlignment(element, format.alignment);

    const float outlineWidth = element.Get("outlineWidth", DefaultOutlineWidth(format.fontSize));
    const std::string outline = element.Text("outline");
    if (!outline.empty() && outline != "none" && element.Read("outline", outlineColor) && format.fontSize > 0) {
        // The format holds the width as a share of the font size, so 2.5 at size 20 is stored as
        // 0.125. The test for a positive size guards this division.
        format.outlineWidth = outlineWidth / format.fontSize;
    }

    const std::string text = element.Text("text");
    unboundKey = element.Text("key");
    block.SetText(WithLineBreaks(unboundKey.empty() ? text : unboundKey));
}

void Label::OnCreate() {
    // The key is emptied before the binder runs, so it is handed over only once.
    if (!unboundKey.empty() && TheKeyBinder()) TheKeyBinder()(*this, std::exchange(unboundKey, {}));
}

void Label::SetText(std::string_view text) {
    // Dropping the key keeps the binder from replacing a text that was set before OnCreate.
    unboundKey.clear();
    block.SetText(text);
}

Vec2 Label::PreferredSize() {
    return block.PreferredSize(format, node().Size().x);
}

float Label::FittedFontSize() {
    return block.Arrange(format, node().Size()).fontSize;
}

void Label::Draw(QuadBatch& batch) {
    batch.style.grey = batch.style.grey || grey;
    const Rect rect = node().LocalRect();
    block.Draw(batch, format, rect.min, rect.max, color, outlineColor);
}

}  // namespace engine
