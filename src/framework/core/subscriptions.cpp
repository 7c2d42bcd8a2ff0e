#include "framework/core/subscriptions.h"

#include <algorithm>

#include "framework/core/send.h"

void Subscriptions::StopListening() {
    for (const auto& [type, callback] : std::exchange(heard, {})) Send::UnregisterBoxed(type, callback);
}

void Subscriptions::Keep(SendType type, const BroadcastCallBack& callback) {
    Send::RegisterBoxed(type, callback);
    std::pair<SendType, BroadcastCallBack> entry(type, callback);
    if (std::find(heard.begin(), heard.end(), entry) == heard.end()) heard.push_back(std::move(entry));
}
