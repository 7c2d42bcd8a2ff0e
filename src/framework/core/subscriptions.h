#pragma once

#include <utility>
#include <vector>

#include "framework/core/broadcast_call_back.h"
#include "framework/core/send_type.h"

/// The handlers that an object has on the bus: each `Listen` of its `InitMsg` registers one, and its `ClearMsg` drops
/// them all with `StopListening`. They end with the object too. Managers, windows and panels have it.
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

    void StopListening();

private:
    void Keep(SendType type, const BroadcastCallBack& callback);

    std::vector<std::pair<SendType, BroadcastCallBack>> heard;
};
