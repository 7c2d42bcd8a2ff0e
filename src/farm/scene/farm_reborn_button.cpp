/*
 * Shows the reborn button where the feature is enabled, with a guiding hand for a player who has
 * yet to be reborn. Both are decided anew on enabling; a click hides the hand and tells the window
 * whether the player is still guided.
 */
#include "farm/scene/farm_reborn_button.h"

#include "economy/reborn_mgr.h"
#include "engine/ui/button.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "windows/reborn/reborn_window.h"

namespace {

/// The hand that led the player to the farm leads on, until the first reborn.
bool IsGuided() {
    const RebornMgr& reborn = RebornMgr::Instance();
    return reborn.GuideID() == RebornMgr::guideFollowed && reborn.RebornCount() == 0;
}

}  // namespace

void FarmRebornButton::OnCreate() {
    btnReborn = Get<Button>("btnReborn");
    guide = At("btnReborn/Click");
    Util::AddListener(*btnReborn, this, &FarmRebornButton::OnClick);
}

void FarmRebornButton::OnEnable() {
    btnReborn->SetActive(RebornMgr::IsEnable());
    guide->SetActive(IsGuided() && RebornMgr::Instance().CanReborn());
}

void FarmRebornButton::OnClick() {
    SoundMgr::PlaySound("click");
    guide->SetActive(false);
    RebornWindow::OpenWindow(IsGuided());
}
