/*
 * Runs the pick in two stages that share cardInfo. In the first, pressing a face-down card draws
 * an option and moves on; in the second, that option stands as the selected card beside the
 * others, and the player claims it or watches an advertisement to go back for another draw.
 * Refresh derives what is visible from curStep and the options held by the views.
 */
#include "windows/breeds/floor_card_window.h"

#include "economy/cards/floor_card_mgr.h"
#include "engine/ui/button.h"
#include "framework/settings/sound_mgr.h"
#include "services/ads/ad_icon_proxy.h"
#include "services/ads/zt_ad_mgr.h"

void FloorCardWindow::OpenWindow(int floorID, std::function<void(bool)> action) {
    FloorCardInfo* record = FloorCardMgr::Instance().GetInfo(floorID);
    // The action is called directly here, so it must not be empty.
    if (!record || !record->canGetCard) return action(false);

    FloorCardWindow& window = Instance();
    if (window.HasOpen()) return;  // a new deal would take the options from under the cards
    window.callbackAction = std::move(action);
    // The record has to be in place before the window opens, because OnPreOpen refreshes the cards
    // from it.
    window.cardInfo = record;
    record->CheckCanUseCardID();
    WindowMgr::OpenWindow<FloorCardWindow>();
}

void FloorCardWindow::InitCtrl() {
    stage1 = At("Root/cardStage01");
    stage2 = At("Root/cardStage02");
    // Each view registers its own address as a click listener. A deque never moves its elements
    // when it grows at the end, so those addresses stay good.
    for (const Handle<Node>& card : stage1->At("cards").Children()) view1List.emplace_back(*card, CardStepType::Random);
    for (const Handle<Node>& card : stage2->At("cards").Children()) view2List.emplace_back(*card, CardStepType::Claim);
    selectView.emplace(stage2->At("card"), CardStepType::Claim);

    btnClaim = stage2->Get<Button>("BtnLayout/btnClaim");
    btnAd = stage2->Get<Button>("BtnLayout/btnAds");
    btnAd->At("icon").GetOrAdd<ADIconProxy>().adType = ADType::FloorCard;
}

void FloorCardWindow::OnPreOpen() {
    hasWatchAD = false;
    curStep = CardStepType::Random;
    for (FloorCardView& view : view1List) view.ResetView();
    for (FloorCardView& view : view2List) view.ResetView();
    selectView->ResetView();
    Refresh();
}

void FloorCardWindow::InitMsg() {
    Listen(*btnClaim, &FloorCardWindow::OnClaimClick);
    Listen(*btnAd, &FloorCardWindow::OnAdClick);
}

void FloorCardWindow::Refresh() {
    if (!cardInfo) return;
    stage1->SetActive(curStep == CardStepType::Random);
    stage2->SetActive(curStep == CardStepType::Claim);
    for (const FloorCardView& view : view1List) view.Refresh(cardInfo->animalType);
    for (const FloorCardView& view : view2List) view.Refresh(cardInfo->animalType);
    selectView->Refresh(cardInfo->animalType);
    btnAd->SetActive(cardInfo->CanPickAgain());
}

void FloorCardWindow::SelectCard(FloorCardView& view) {
    if (!HasOpen() || !cardInfo || &view == &*selectView) return;

    // Only an unturned card of the first stage draws. One turned earlier keeps its option, so
    // pressing it again selects that option without a new draw or a change of stage.
    if (!view.floorCardData && view.type == CardStepType::Random) {
        view.floorCardData = cardInfo->RandomCard();
        if (view.floorCardData) curStep = CardStepType::Claim;
    }
    const FloorCardData* option = view.floorCardData;
    if (!option) return Refresh();
    // An option that is still closed can be seen in the second stage but not selected.
    if (!option->open) return;

    selectView->floorCardData = option;
    SetStage2(*option);
    Refresh();
    if (curStep == CardStepType::Claim) selectView->Flip();
}

// Deals the options other than the selected one to the second stage in list order: of A, B, C and
// D with C selected, the views get A, B and D. Options are told apart by address, so `selected`
// must be an element of cardList itself.
void FloorCardWindow::SetStage2(const FloorCardData& selected) {
    auto view = view2List.begin();
    for (const FloorCardData& option : cardInfo->cardList) {
        if (&option != &selected && view != view2List.end()) (view++)->floorCardData = &option;
    }
}

void FloorCardWindow::OnClaimClick() {
    SoundMgr::PlaySound("click");
    if (!selectView->floorCardData) return;
    cardInfo->Use(*selectView->floorCardData);
    // Emptied before the call, so the action runs at most once for each opening.
    if (const auto action = std::exchange(callbackAction, nullptr)) action(hasWatchAD);
    CloseWindow();
}

void FloorCardWindow::OnAdClick() {
    SoundMgr::PlaySound("click");
    ZTAdMgr::Instance().ShowRewardAD(ADType::FloorCard, [this] { SuccessAD(); });
}

void FloorCardWindow::SuccessAD() {
    // Stage 1 is only left by turning a card over, so there has to be one.
    if (!HasOpen() || !cardInfo->CanPickAgain()) return;
    // The first-stage cards are not reset, so those already turned stay face up and the next draw
    // needs another card.
    hasWatchAD = true;
    curStep = CardStepType::Random;
    Refresh();
}
