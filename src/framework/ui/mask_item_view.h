#pragma once

#include "engine/anim/tween.h"
#include "framework/prelude.h"

/// Whether a mask stands behind a window.
enum class UIMaskState { None = 0, Use = 1 };

/// A sheet behind a window that dims the rest and swallows its presses.
class MaskItemView : public Tracked {
public:
    explicit MaskItemView(Node& go);

    /// Takes its place directly behind the window.
    void SetData(Node& winTR);
    /// Fades in from nothing, or out from where it is.
    void ChangeColor(bool show, float time);
    /// Frees it for the next window.
    void ClearData();

    const Node& Item() const { return *ItemGO; }

    UIMaskState State = UIMaskState::None;

private:
    static constexpr float shortestFade = 0.01f;  // seconds

    Handle<Node> ItemGO;
    Handle<Image> imgMask;
    Color maskColor;
    Color hideColor;
    Tween fade;
};
