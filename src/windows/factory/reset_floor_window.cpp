/*
 * Offers a floor's next prestige stage for a rewarded advertisement. OpenWindow stores the floor
 * and a follow-up action in the single instance, then opens, and OnPreOpen writes both stages and
 * the profit. Once the advertisement pays, the callback upgrades the floor, runs the action and
 * closes the window, in that order.
 */
#include "windows/factory/reset_floor_window.h"

#include "economy/factories/floor_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"
#include "services/ads/ad_icon_proxy.h"
#include "services/ads/zt_ad_mgr.h"

void ResetFloorWindow::OpenWindow(FloorInfo* floorInfo, std::function<void()> action) {
    Instance().floorInfo = floorInfo;
    // Assigned even when empty, so an action from an earlier opening cannot run for this floor.
    Instance().action = std::move(action);
    WindowMgr::OpenWindow<ResetFloorWindow>();
}

void ResetFloorWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    txtCurStage = bg.Get<Label>("txtCurStage");
    txtNextStage = bg.Get<Label>("BG/txtNextStage");
    txtProfit = bg.Get<Label>("BG/txtProfit");
    imgIcon = bg.Get<Image>("BG/imgIcon");
    btnClose = bg.Get<Button>("btnClose");
    btnReset = bg.Get<Button>("Buttons/btnAD");
    btnReset->At("icon").GetOrAdd<ADIconProxy>().adType = ADType::Prestige;
}

void ResetFloorWindow::OnPreOpen() {
    if (!floorInfo) return;
    const int stage = floorInfo->PrestigeLv();
    // The icon and the second text are one stage ahead: at stage 2 they show "ranking3" and "Stage
    // 3".
    Util::SetSprite(*imgIcon, Format("ranking{0}", stage + 1));
    Util::SetText(txtCurStage, "Stage {0} - {1}", stage, "MAX");
    Util::SetText(txtNextStage, "Stage {0}", stage + 1);
    Util::SetText(txtProfit, "Profit x {0}", FloorInfo::BasePrestigeProfit);
}

void ResetFloorWindow::InitMsg() {
    Listen(*btnClose, &ResetFloorWindow::CloseWindow);
    Listen(*btnReset, &ResetFloorWindow::OnResetClick);
}

void ResetFloorWindow::OnResetClick() {
    if (!floorInfo) return;
    // The floor, its stage and the action are copied into the callback, so opening the window for
    // another floor meanwhile does not change what is paid out.
    ZTAdMgr::Instance().ShowRewardAD(ADType::Prestige,
                                     [floor = floorInfo, stage = floorInfo->PrestigeLv(), done = action] {
                                         // If two are asked for at stage 2, the first raises the
                                         // floor to 3, and the second finds 3 instead of 2 and
                                         // stops.
                                         if (floor->PrestigeLv() != stage)
                                             return;  // a second advertisement, asked for before the first had paid
                                         floor->PrestigeUpgrade();
                                         // Calling an empty std::function would throw, and the
                                         // action is optional.
                                         if (done) done();
                                         WindowMgr::CloseWindow<ResetFloorWindow>();
                                     });
}
