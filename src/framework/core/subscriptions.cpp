/*
 * Registers message handlers and button actions and records each one, so that a single call can
 * undo them all.
 */
#include "framework/core/subscriptions.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "framework/core/send.h"
#include "framework/tools/util.h"

void Subscriptions::StopListening() {
    // `std::exchange` empties the list before the loop starts, so a second call finds nothing left
    // to unregister.
    for (const auto& [type, callback] : std::exchange(heard, {})) Send::UnregisterBoxed(type, callback);
    for (const Handle<Button>& button : std::exchange(wired, {})) {
        if (button) Util::RemoveListener(*button);
    }
}

void Subscriptions::Keep(SendType type, const BroadcastCallBack& callback) {
    Send::RegisterBoxed(type, callback);
    std::pair<SendType, BroadcastCallBack> entry(type, callback);
    // An equal pair is recorded once, so it is unregistered once.
    if (std::find(heard.begin(), heard.end(), entry) == heard.end()) heard.push_back(std::move(entry));
}

void Subscriptions::Listen(Button& button, Owner self, std::function<void()> action, bool vibrate) {
    Util::AddListener(button, std::move(self), std::move(action), vibrate);
    wired.emplace_back(button);
}
