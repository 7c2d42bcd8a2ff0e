/*
 * Answers the "PlayFX" events of a clip with smoke at the anchor whose number the event carries.
 */
#include "factory_scene/floors/floor_unlock_anim_proxy.h"

#include <charconv>

#include "framework/pool/object_pool.h"

namespace {
constexpr Vec3 smokeOffset{0, 0.5f, 0};
}

void FloorUnlockAnimProxy::OnCreate() {
    if (!itemsPath.empty()) itemList = At(itemsPath).Children();
}

bool FloorUnlockAnimProxy::OnAnimationEvent(std::string_view name, std::string_view value) {
    if (name != "PlayFX") return false;
    // Text that is not a number leaves this at 0, which PlayFX ignores like any other index
    // outside the list.
    int index = 0;
    std::from_chars(value.data(), value.data() + value.size(), index);
    PlayFX(index);
    return true;
}

void FloorUnlockAnimProxy::PlayFX(int index) const {
    if (index < 1 || index > std::ssize(itemList)) return;
    ObjectPool::PlayFx("fx_SmokeBox", 1, itemList[index - 1]->Position() + smokeOffset);
}
