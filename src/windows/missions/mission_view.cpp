/*
 * Shows one mission slot and animates its change of mission. A click completes the mission; when
 * the window passes the completed index to CheckComplete, the matching row slides out and sets
 * refreshX. The end of that slide calls MissionWindow::CheckAnim, which refills the rows, and
 * SetData then sees refreshX and slides the new mission in. Between those steps, Refresh redraws
 * text, bar and locks from the mission found by index.
 */
#include "windows/missions/mission_view.h"

#include <algorithm>
#include <cmath>

#include "economy/missions/mission_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/missions/mission_window.h"

namespace {

const char* IconOf(MissionType type) {
    switch (type) {
        case MissionType::UnlockFactory: return "icon_farm";
        case MissionType::ReachFloor: return "icon_hammer";
        case MissionType::ReachFloorAny: return "conveyor_00";
        case MissionType::Earn: return "coin_34";
        case MissionType::Spend: return "coin_bag";
        default: return "clock";
    }
}

}  // namespace

MissionView::MissionView(Node& row) : go(row), bg(row.At("BG")) {
    txtDesc = bg->Get<Label>("Text");
    imgIcon = bg->Get<Image>("icon");
    imgFill = bg->Get<Image>("fillBg/fill");
    txtFill = bg->Get<Label>("fillBg/Text");
    btnComplete = bg->Get<Button>("btnCollect");
    txtReward = btnComplete->Get<Label>("txtCount");
    imgBtnLock = btnComplete->At("btnCollectUnactive");
    btnCard = bg->Get<Button>("btnCollect_card");
    imgBtnCardLock = btnCard->At("btnCollectUnactive");

    Util::AddListener(*btnComplete, this, &MissionView::OnCompleteClick, false);
    Util::AddListener(*btnCard, this, &MissionView::OnCompleteClick, false);
}

MissionInfo* MissionView::Mission() const {
    return MissionMgr::Instance().GetMissionInfo(missionIndex);
}

void MissionView::SetData(const MissionInfo& info) {
    // Reading the flag also clears it, so only the first SetData after a collection slides, from x
    // -750 to 0. Other rows are put straight at 0.
    if (std::exchange(refreshX, false)) {
        tweener.Kill();  // still on its way out when another row was collected just before
        bg->SetLocalPosition({-offsetBgX, 0, 0});
        tweener = Tween::LocalMove(*bg, Axis::X, 0, slideTime);
    } else {
        bg->SetLocalPosition(Vec3(0));
    }
    // Must be set before Refresh, which looks the mission up by this index.
    missionIndex = info.MissionIndex;
    Refresh();
    go->SetActive(info.Type() != MissionType::Null);
    // Exactly one of the two buttons is shown, and both lead to OnCompleteClick.
    btnComplete->SetActive(!info.IsRewardMgrCard());
    btnCard->SetActive(info.IsRewardMgrCard());
}

void MissionView::ClearData() {
    go->SetActive(false);
}

void MissionView::Refresh() {
    const MissionInfo* mission = Mission();
    if (!mission) return;
    const double target = mission->TargetValue();
    const int factor = mission->missionData ? mission->missionData->refMission->FactorId : 0;
    // A nonzero FactorId becomes the first argument of the description and the target the second;
    // otherwise the target is the only one.
    if (factor != 0) {
        Util::SetText(txtDesc, mission->GetDesc(), factor, AcNumMgr::ACNum(target));
    } else {
        Util::SetText(txtDesc, mission->GetDesc(), AcNumMgr::ACNum(target));
    }
    Util::SetSprite(*imgIcon, IconOf(mission->Type()));
    txtReward->SetText(NumberText(mission->Reward()));
    // A target of zero gives an empty bar instead of a division by zero, and progress beyond the
    // target stops at full: 15 of 10 fills 1.0.
    imgFill->fill = target > 0 ? static_cast<float>(std::min(mission->CurValue() / target, 1.0)) : 0;
    // The count in the bar, in the units of the description, so that a part-filled bar says how far it has come.
    const double done = std::clamp(std::floor(mission->CurValue()), 0.0, std::max(target, 0.0));
    // The count is rounded down and capped, so 7.9 of 10 counts as 7 and 12 of 10 as 10.
    txtFill->SetText(AcNumMgr::ACNum(done) + "/" + AcNumMgr::ACNum(target));
    imgBtnLock->SetActive(!mission->CanComplete());
    imgBtnCardLock->SetActive(!mission->CanComplete());
}

void MissionView::CheckComplete(int index) {
    if (index != missionIndex) return;
    // Set before the slide starts, because the refill at its end relies on it.
    refreshX = true;
    tweener.Kill();
    tweener = Tween::LocalMove(*bg, Axis::X, offsetBgX, slideTime).OnComplete(this, [] {
        MissionWindow::Instance().CheckAnim();
    });
}

void MissionView::OnCompleteClick() {
    MissionInfo* mission = Mission();
    // A running slide blocks the click, so a row cannot be collected a second time while it moves.
    if (tweener.Running() || !WindowMgr::IsOpen<MissionWindow>() || !mission || !mission->CanComplete()) return;
    SoundMgr::PlaySound("cost");
    if (!mission->IsRewardMgrCard()) {
        // Sent before CompleteMission, so the reward read here is that of the mission being
        // collected.
        Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Diamond, btnComplete->node().Position(), mission->Reward());
    }
    mission->CompleteMission();
    SettingsMgr::Vibrate(HapticType::LightImpact);
}
