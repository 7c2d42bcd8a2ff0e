#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class SpriteRenderer;
}

/// Helpers for controls: buttons, translated texts, sprites and children.
class Util {
public:
    /// Runs `action` on a click, and then the light vibration. A button remembers its first action for as long as that
    /// action's owner lives: a later call adds that same action once more, whatever it passes. So wire a reused view
    /// to a method that reads the view's present state.
    static void AddListener(Button& btnClick, Owner owner, std::function<void()> action, bool vibrate = true);
    template <class T, class Base>
    static void AddListener(Button& btnClick, T* object, void (Base::*method)(), bool vibrate = true) {
        AddListener(
            btnClick, object, [object, method] { (object->*method)(); }, vibrate);
    }
    /// Removes every copy of the button's action. The button still remembers it: the next `AddListener` brings it back.
    static void RemoveListener(Button& btnClick);

    /// Shows the translation of the English text `str` with its "{0}" filled, and follows changes of language.
    /// Nothing for an empty handle.
    template <class... Args>
    static void SetText(const Handle<Label>& text, std::string_view str, const Args&... objs) {
        SetTextList(text, str, {FormatArg(objs)...});
    }
    static void SetTextList(const Handle<Label>& text, std::string_view str, std::vector<FormatArg> objs);

    /// A missing sprite is logged and shows nothing.
    static void SetSprite(Image& image, std::string_view spriteName, std::string_view atlasName = "UI",
                          bool setNative = false);
    static void SetSprite(SpriteRenderer& renderer, std::string_view spriteName, std::string_view atlasName = "UI");

    static void SetActiveExpend(Node& go, bool active) {
        if (go.ActiveSelf() != active) go.SetActive(active);
    }
    /// Empty when there is no such child.
    template <class T>
    static Handle<T> GetChildControl(const Node& go, std::string_view path) {
        return go.TryGet<T>(path);
    }
    template <class T>
    static T& AddMissingComponent(Node& go) {
        return go.GetOrAdd<T>();
    }
    template <class T>
    static Handle<T> AddMissingComponent(const Handle<Component>& sibling) {
        return sibling ? &sibling->node().GetOrAdd<T>() : nullptr;
    }

    /// A text that is no number is logged, and gives 0 and false.
    static bool TryFloatParse(std::string_view str, float& value);
    static bool TryDoubleParse(std::string_view str, double& value);
};
