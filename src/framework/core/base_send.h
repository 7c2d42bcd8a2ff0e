#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/broadcast_call_back.h"
#include "framework/core/singleton.h"

/// A synchronous message bus keyed by an enum.
template <class TEnum, class TDelegate>
class BaseSend : public Singleton<TDelegate> {
public:
    /// A handler that is registered twice is called once.
    void BaseRegisterMsg(TEnum type, const BroadcastCallBack& callback) {
        SharedList& list = broadcastTable[type];
        if (list && std::find(list->begin(), list->end(), callback) != list->end()) return;
        auto changed = LivingCopy(list);
        changed->push_back(callback);
        list = std::move(changed);
    }

    void BaseUnregisterMsg(TEnum type, const BroadcastCallBack& callback) {
        const auto found = broadcastTable.find(type);
        if (found == broadcastTable.end()) return;
        auto changed = LivingCopy(found->second);
        std::erase(*changed, callback);
        found->second = std::move(changed);
    }

    /// Calls the handlers that were registered when the call began, in order. A failure reaches the sender.
    void BaseSendMsg(TEnum type, const MsgArgs& objs) const {
        const auto found = broadcastTable.find(type);
        if (found == broadcastTable.end()) return;
        const SharedList walked = found->second;
        for (const BroadcastCallBack& callback : *walked) callback(objs);
    }

private:
    using List = std::vector<BroadcastCallBack>;
    // A list is replaced rather than changed, so that a dispatch holds its copy without allocating.
    using SharedList = std::shared_ptr<const List>;

    static std::shared_ptr<List> LivingCopy(const SharedList& list) {
        auto copy = list ? std::make_shared<List>(*list) : std::make_shared<List>();
        std::erase_if(*copy, [](const BroadcastCallBack& callback) { return !callback.GetOwner().Alive(); });
        return copy;
    }

    std::unordered_map<TEnum, SharedList> broadcastTable;
};
