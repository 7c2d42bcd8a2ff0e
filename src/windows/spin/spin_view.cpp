/*
 * Dresses one wheel segment for its prize: turns it to its place, picks a picture and text by
 * reward type, and shows it. Clear hides a segment that has no prize.
 */
#include "windows/spin/spin_view.h"

#include "economy/spin/spin_info.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/tool_mgr.h"

SpinView::SpinView(Node& segment)
    : go(segment), imgIcon(segment.Get<Image>("Image")), txtCount(segment.Get<Label>("Text")) {}

void SpinView::SetData(const SpinInfo& info, float degrees) {
    // Keeps the address, not a copy, so `info` must outlive its use here.
    spinInfo = &info;
    angle = degrees;
    go->SetLocalEuler({0, 0, angle});

    const auto show = [this](std::string_view icon, std::string_view text) {
        ToolMgr::SetSprite(*imgIcon, icon);
        txtCount->SetText(text);
    };
    switch (info.rewardType) {
        case RewardType::Coin: show("coin_02", AcNumMgr::ACNum(info.GetRewardValue())); break;
        case RewardType::Diamond: show("diamond_11", NumberText(info.GetRewardValue())); break;
        case RewardType::MgrCard: show("charIconSpin", ""); break;
        // An Item leaves the picture and text as they were.
        case RewardType::Item: break;
    }
    go->SetActive(true);
}

void SpinView::Clear() {
    go->SetActive(false);
}
