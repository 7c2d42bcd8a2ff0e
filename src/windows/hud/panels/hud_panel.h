#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

/// A piece of a window that follows that window's life: the host calls each of these from its own.
class HudPanel : public Component, public Subscriptions {
public:
    virtual void InitCtrl() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void InitMsg() {}
    /// Drops what was set up with `Listen` and `Wire`.
    virtual void ClearMsg() { StopListening(); }

protected:
    using Subscriptions::Listen;
    /// The action alone, and then the light vibration if wanted.
    void Listen(Button& button, std::function<void()> action, bool vibrate = true) {
        Subscriptions::Listen(button, this, std::move(action), vibrate);
    }
    /// An ordinary button: the sound "click", the action, the light vibration.
    void Wire(Button& button, std::function<void()> action);
};
