#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text in its node's rectangle. It shrinks to fit unless told not to, and lets presses through.
class Label : public Graphic {
public:
    /// Ties a label to a language key, so that it shows the translation from then on.
    using KeyBinder = std::function<void(Label& label, const std::string& key)>;

    Label() { touch = false; }
    void Load(const Element& element) override;
    void OnCreate() override;
    void Draw(QuadBatch& batch) override;

    /// The binder is called for each label that has a `key` in its template, when the label is created.
    static void SetKeyBinder(KeyBinder binder);
    /// A tag such as "ja", "ko", "zh-Hans" or "zh-Hant"; it picks the regional forms of Han characters.
    static void SetLanguage(std::string_view tag);

    const std::string& Text() const { return block.Text(); }
    /// Cheap: the text is not shaped until it is measured or drawn.
    void SetText(std::string_view text);

    /// The room that the text takes at its full font size; a wrapping label keeps to its present width.
    Vec2 PreferredSize();
    /// The font size after shrinking.
    float FittedFontSize();

    TextFormat format;  // fontSize, alignment, wrap, shrink, outlineWidth, lineSpacing
    Color outlineColor = palette::ink;

private:
    TextBlock block;
    std::string unboundKey;
};

}  // namespace engine
