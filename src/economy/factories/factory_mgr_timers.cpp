// Auto-collect, the speed boost and the conveyor skin offer. None of the three outlives the run.
#include <algorithm>

#include "economy/factories/factory_mgr.h"
#include "framework/core/send.h"
#include "windows/factory/conveyor_window.h"

// Both clocks restart at zero, so opening it again during a run gives a fresh full run and adds
// nothing to the old one. The collect here spares the player the wait for the first interval.
void FactoryMgr::OpenAutoCollect() {
    autoCollect = true;
    collectTime = 0;
    lastCollectTime = 0;
    TotalCollect();
    Send::SendMsg<SendType::AutoCollectOpen>(true);
}

void FactoryMgr::UpdateAutoCollect() {
    if (!autoCollect) return;
    collectTime += Clock::Delta();
    // The interval is measured from the frame that collected, so one very long frame brings a
    // single collect and the overshoot is not carried over.
    if (collectTime - lastCollectTime >= offsetCollectTime) {
        lastCollectTime = collectTime;
        TotalCollect();
    }
    // Checked after the collect, so the last frame of a run can still collect before the clocks
    // are cleared.
    if (collectTime < maxCollectTime + extraAutoTime) return;
    autoCollect = false;
    collectTime = 0;
    lastCollectTime = 0;
    Send::SendMsg<SendType::AutoCollectOpen>(false);
}

void FactoryMgr::OpenBoost() {
    SetBoostOpen(true);
}

void FactoryMgr::UpdateBoost() {
    if (!boostOpen) return;
    boostTime += Clock::Delta();
    if (boostTime >= maxBoostTime + extraBoostTime) SetBoostOpen(false);
}

// Opening and closing share this path, so the clock starts from zero either way. The flag must be
// set before CheckSecondIncome, because a floor's GetSecondIncome reads boostOpen.
void FactoryMgr::SetBoostOpen(bool open) {
    boostTime = 0;
    boostOpen = open;
    CheckSecondIncome();
    Send::SendMsg<SendType::SpeedBoostOpen>(open);
}

// Whole seconds left, rounded down. An ended run has its clock back at 0 and so reports the full
// duration; whether one is running is told by autoCollect and boostOpen.
int FactoryMgr::GetTime(FlyRewardType type) const {
    switch (type) {
        case FlyRewardType::AutoCollect: return static_cast<int>(maxCollectTime + extraAutoTime - collectTime);
        case FlyRewardType::Boost: return static_cast<int>(maxBoostTime + extraBoostTime - boostTime);
        case FlyRewardType::Coin: break;
    }
    return 0;
}

FactorySkinInfo* FactoryMgr::GetSkinInfo(int index) {
    const auto found = std::ranges::find(skinInfoList, index, &FactorySkinInfo::index);
    return found == skinInfoList.end() ? nullptr : &*found;
}

void FactoryMgr::CheckNextCanUnlockSkin() {
    std::vector<int> locked;
    for (const FactorySkinInfo& skin : skinInfoList) {
        if (!skin.IsUnlock()) locked.push_back(skin.index);
    }
    if (locked.empty()) {
        SetCanUnlockSkinID(0);
        return;
    }
    // Picks the next locked index above the last one offered and wraps round: with 2, 4 and 5
    // locked, 4 leads to 5, and 5 leads back to 2. The search needs skinInfoList in ascending
    // order of index.
    const auto next = std::ranges::upper_bound(locked, CanUnlockSkinID());
    SetCanUnlockSkinID(next == locked.end() ? locked.front() : *next);
}

void FactoryMgr::ShowConveyorSkin() {
    CheckNextCanUnlockSkin();
    if (CanUnlockSkinID() == 0) return;
    curSaveSkinID = CanUnlockSkinID();
    curSkinSaveTime = 0;
    ConveyorWindow::OpenWindow(GetCurSkinInfo(), true);
    Send::SendMsg<SendType::ShowConveyorBtn>(curSaveSkinID);
}

// The current factory puts the skin on at once. The running offer ends only if it was for this
// very skin.
void FactoryMgr::UnlockSkin(FactorySkinInfo* skin) {
    if (!skin) return;
    skin->Unlock();
    if (FactoryInfo* factory = GetCurInfo()) factory->SetSkinID(skin->index);
    if (skin->index == curSaveSkinID) EndSkinOffer();
}

int FactoryMgr::GetSkinSaveTime() const {
    return curSaveSkinID == 0 ? 0 : static_cast<int>(maxSkinSaveTime - curSkinSaveTime);
}

void FactoryMgr::UpdateSkinOffer() {
    if (curSaveSkinID == 0) return;
    curSkinSaveTime += Clock::Delta();
    if (curSkinSaveTime >= maxSkinSaveTime) EndSkinOffer();
}

void FactoryMgr::EndSkinOffer() {
    curSaveSkinID = 0;
    curSkinSaveTime = 0;
    Send::SendMsg<SendType::ShowConveyorBtn>(0);
}
