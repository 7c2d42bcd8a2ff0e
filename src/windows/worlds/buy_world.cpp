/*
 * Unlocks a world if it can be unlocked, and otherwise shows a message and changes nothing.
 */
#include "windows/worlds/buy_world.h"

#include "economy/worlds/world_info.h"
#include "framework/settings/sound_mgr.h"
#include "framework/ui/msg_tip_window.h"

void BuyWorld(WorldInfo& world) {
    if (!world.CanUnlock()) return MsgTipWindow::ShowTip("Not much cash");
    SoundMgr::PlaySound("cost");
    world.Unlock();
}
