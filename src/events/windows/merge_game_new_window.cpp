/*
 * Plays the merge of two animals into a new one, then offers the reward text and the OK button.
 * ShowWindow fills the nodes before it opens the window, OnPreOpen puts them back to the starting
 * picture, and the Reveal routine walks through the steps in time.
 */
#include "events/windows/merge_game_new_window.h"

#include "engine/anim/animator.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/shared/event_board.h"
#include "events/shared/event_mgr.h"
#include "events/windows/animal_display.h"
#include "framework/time/co_delegator.h"
#include "services/ads/zt_ad_mgr.h"

namespace {
constexpr float growTime = 0.25f;
constexpr int firstInterstitialLv = 3;
}  // namespace

void MergeGameNewWindow::ShowWindow(AnimalType type, int animalID, int reward) {
    MergeGameNewWindow& window = Instance();
    window.animalType = type;
    // The merging pair is one ID below the result: for animalID 5 the holders show animal 4 and
    // newTr shows 5.
    for (const Handle<Node>& holder : window.mergeHolders) animal_display::Show(*holder, type, animalID - 1);
    animal_display::Show(*window.newTr, type, animalID);
    window.txtReward->SetText(Format("+{0}", reward));
    WindowMgr::OpenWindow<MergeGameNewWindow>();
}

void MergeGameNewWindow::InitCtrl() {
    txtReward = Get<Label>("Root/txtReward");
    btnOK = Get<Button>("Root/btnOK");
    mergeTr = At("Root/Merge");
    newTr = At("Root/New");
    fxMerge = At("Root/Fx_merge");
    // Taken from the clip itself, so the wait in Reveal keeps pace with the animation's length.
    mergeTime = mergeTr->Get<Animator>().ClipLength("merge");
    for (const Handle<Node>& child : mergeTr->Children()) {
        if (Contains(child->name, "Animal")) mergeHolders.push_back(child);
    }
}

void MergeGameNewWindow::OnPreOpen() {
    mergeTr->SetActive(true);
    newTr->SetActive(false);
    fxMerge->SetActive(false);
    txtReward->SetActive(false);
    btnOK->SetActive(false);
    // A routine left from an earlier opening would otherwise uncover the new animal too soon.
    CoDelegator::StopTask(coDelay);
    coDelay = CoDelegator::StartTask(Reveal());
}

void MergeGameNewWindow::InitMsg() {
    Listen(*btnOK, &MergeGameNewWindow::OnOKClick);
}

Routine MergeGameNewWindow::Reveal() {
    co_await Seconds(mergeTime);
    mergeTr->SetActive(false);
    // Scaled to zero before it is switched on, or it could appear at its old size before growing.
    newTr->SetLocalScale(0);
    newTr->SetActive(true);
    fxMerge->SetActive(true);
    const Tween growth = Tween::Scale(*newTr, 1, growTime);
    co_await growth;
    txtReward->SetActive(true);
    // The button comes last, so OK can't be pressed while the merge still plays.
    btnOK->SetActive(true);
}

void MergeGameNewWindow::OnOKClick() {
    CloseWindow();
    const EventMgr* event = EventMgr::Of(animalType);
    if (!event) return;
    event->CanComplete();
    // Best level 2 passes without an ad; from level 3 on, each confirmed merge asks for one.
    if (event->Board()->AnimalLv() >= firstInterstitialLv) {
        ZTAdMgr::Instance().ShowInterstitialAD(std::string(event->rules.newLevelPlacement), true);
    }
}
