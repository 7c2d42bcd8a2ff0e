#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/core/broadcast_call_back.h"
#include "framework/core/send_type.h"

/// The handlers that an object has on the bus, and the buttons that it has wired: each `Listen` of its `InitMsg` adds
/// one, and its `ClearMsg` drops them all with `StopListening`. They end with the object too. Managers, windows and
/// panels have it, and so does a view whose handlers come and go with it.
class Subscriptions {
protected:
    /// Handles `type` with a method of this object, until `StopListening`.
    template <SendType type, class Self, class... Params>
    requires HeardAs<type, Params...>
    void Listen(void (Self::*method)(Params...)) { Keep(type, BroadcastCallBack(static_cast<Self*>(this), method)); }

    /// A method that reads nothing suits every message, even one chosen at run time.
    template <class Self>
    void Listen(SendType type, void (Self::*method)()) {
        Keep(type, BroadcastCallBack(static_cast<Self*>(this), method));
    }
    template <class... Items, class Self, class... Params>
    requires send_detail::LeadingItems<Carries<Items...>, Params...>
    void Listen(Message<Items...> message, void (Self::*method)(Params...)) {
        Keep(message.Type(), BroadcastCallBack(static_cast<Self*>(this), method));
    }

    /// Wires a button through `Util::AddListener` to a method of this object, until `StopListening`.
    template <class Self>
    void Listen(Button& button, void (Self::*method)(), bool vibrate = true) {
        Self* const self = static_cast<Self*>(this);
        Listen(
            button, *self, [self, method] { (self->*method)(); }, vibrate);
    }
    /// The same for an action of `self`, which is this object.
    void Listen(Button& button, Owner self, std::function<void()> action, bool vibrate = true);

    void StopListening();

private:
    void Keep(SendType type, const BroadcastCallBack& callback);

    std::vector<std::pair<SendType, BroadcastCallBack>> heard;
    std::vector<Handle<Button>> wired;
};
