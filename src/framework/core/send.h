#pragma once

#include <array>

#include "framework/core/base_send.h"
#include "framework/core/send_type.h"

/// The game's message bus; `SendType` lists the payloads.
///
///     Send::RegisterMsg(SendType::FloorUpgrade, this, &TipMgr::OnFloorUpgrade);  // (int factoryID, int floorID)
///     Send::SendMsg(SendType::FloorUpgrade, factoryID, floorID);
class Send : public BaseSend<SendType, Send> {
public:
    template <class... Items>
    static void SendMsg(SendType type, const Items&... items) {
        const std::array<MsgArg, sizeof...(Items)> objs{MsgArg(items)...};
        Dispatch(type, MsgArgs(objs));
    }

    static void RegisterMsg(SendType type, const BroadcastCallBack& callback);
    static void UnregisterMsg(SendType type, const BroadcastCallBack& callback);

    template <class T, class Method>
    static void RegisterMsg(SendType type, T* object, Method method) {
        RegisterMsg(type, BroadcastCallBack(object, method));
    }
    template <class T, class Method>
    static void UnregisterMsg(SendType type, T* object, Method method) {
        UnregisterMsg(type, BroadcastCallBack(object, method));
    }

private:
    static void Dispatch(SendType type, const MsgArgs& objs);
};
