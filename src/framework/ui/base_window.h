#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"

class MaskItemView;
class WindowInfo;
namespace engine {
class CanvasGroup;
}

/// The life of a window: made once, then only opened and closed. Derive from `BaseWindowWrapper`.
/// Opening runs `OnPreOpen`, `InitMsg`, the animation and `OnOpen`; closing runs `ClearMsg`, `OnPreClose`, the
/// animation and `OnClose`.
class BaseWindow : public Component, public Subscriptions {
public:
    void OnCreate() final;

    virtual void CloseWindow();
    /// From the start of the opening to the start of the closing.
    bool HasOpen() const { return hasOpen; }
    WindowInfo& GetWindowInfo();
    /// Not drawn while the window `above` is open: a smaller window over it would leave this one's title standing out
    /// above its own. It is drawn again as that one closes, or as this one opens again.
    void GiveWayTo(std::string above);

protected:
    /// Once, while the template is copied: find the controls.
    virtual void InitCtrl() {}
    /// Fill the window. It is still hidden, so a routine cannot start on it yet.
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    /// Frees the mask and hides the window; overrides call it.
    virtual void OnClose();
    /// Register handlers and wire buttons, best with `Listen`.
    virtual void InitMsg() {}
    /// Drop whatever `InitMsg` set up without `Listen`.
    virtual void ClearMsg() {}

    /// `Listen<SendType::GoldChange>(&Window::Refresh)` handles a message until the window closes.
    using Subscriptions::Listen;
    /// Wires a button through `Util::AddListener` until the window closes, to a method or to an action.
    void Listen(Button& button, std::function<void()> action, bool vibrate = true) {
        Subscriptions::Listen(button, this, std::move(action), vibrate);
    }

    /// What most close buttons do: the sound "click", then `CloseWindow`.
    void ClickAndClose();

private:
    friend class WindowMgr;

    void DoOpen();
    void DoClose(bool needPlay);
    void PlayOpenAnim();
    void PlayCloseAnim();
    void StopAnim();
    void PopUp(std::function<void()> done);
    Tween Fade(float alpha);

    void AddCloseCatcher();
    void ShowMask();
    void FreeMask();

    Handle<MaskItemView> mask;
    Handle<WindowInfo> m_windowInfo;
    Handle<CanvasGroup> canvasGroup;
    Handle<CanvasGroup> givingWay;  // on the content, apart from the group that the animations fade
    bool hasOpen = false;
    Tween tweener;       // moves or fades
    Tween scaleTweener;  // may run beside it
};
