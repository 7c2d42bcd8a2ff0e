#pragma once

#include <array>

#include "framework/core/base_send.h"
#include "framework/core/send_type.h"

/// The game's message bus; `Payload` in `send_type.h` gives what each message carries, and a wrong type does not
/// compile.
///
///     Send::RegisterMsg<SendType::FloorUpgrade>(this, &TipMgr::OnFloorUpgrade);  // (int factoryID, int floorID)
///     Send::SendMsg<SendType::FloorUpgrade>(factoryID, floorID);
class Send : public BaseSend<SendType, Send> {
public:
    template <SendType type, class... Items>
    requires SendsAs<type, Items...>
    static void SendMsg(const Items&... items) { SendBoxed(type, items...); }

    template <SendType type, class T, class Base, class... Params>
    requires HeardAs<type, Params...>
    static void RegisterMsg(T* object, void (Base::*method)(Params...)) {
        RegisterBoxed(type, BroadcastCallBack(object, method));
    }
    template <SendType type, class T, class Base, class... Params>
    requires HeardAs<type, Params...>
    static void UnregisterMsg(T* object, void (Base::*method)(Params...)) {
        UnregisterBoxed(type, BroadcastCallBack(object, method));
    }

    /// A handler that reads nothing suits every message, even one chosen at run time.
    template <class T, class Base>
    static void RegisterMsg(SendType type, T* object, void (Base::*method)()) {
        RegisterBoxed(type, BroadcastCallBack(object, method));
    }
    template <class T, class Base>
    static void UnregisterMsg(SendType type, T* object, void (Base::*method)()) {
        UnregisterBoxed(type, BroadcastCallBack(object, method));
    }

    /// A message chosen at run time, with all that it carries.
    template <class... Items, class... Given>
    requires send_detail::AllItems<Carries<Items...>, Given...>
    static void SendMsg(Message<Items...> message, const Given&... items) { SendBoxed(message.Type(), items...); }

    /// The forms underneath, for a message chosen at run time: a wrong type throws as the handler reads it.
    template <class... Items>
    static void SendBoxed(SendType type, const Items&... items) {
        const std::array<MsgArg, sizeof...(Items)> objs{MsgArg(items)...};
        Dispatch(type, MsgArgs(objs));
    }
    static void RegisterBoxed(SendType type, const BroadcastCallBack& callback);
    static void UnregisterBoxed(SendType type, const BroadcastCallBack& callback);

private:
    static void Dispatch(SendType type, const MsgArgs& objs);
};
