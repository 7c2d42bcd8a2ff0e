/*
 * Draws one card of the floor pick and reports its presses to FloorCardWindow, which decides what
 * they mean. The window sets floorCardData and then calls Refresh, which shows the card's face
 * only when there is an option and it is open.
 */
#include "windows/breeds/floor_card_view.h"

#include "economy/cards/floor_card_data.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "windows/breeds/floor_card_window.h"

FloorCardView::FloorCardView(Node& card, CardStepType stage) : type(stage), go(card) {
    txtTitle = card.At("card/txtTitle");
    txtProfit = card.Get<Label>("txtProfit");
    animals = card.At("card/Animals");
    sky = card.At("card/sky");
    podium = card.At("card/stage");
    face = card.Get<Image>("card");
    // Built from the animals node, which therefore has to be found first.
    models = AnimalModels(*animals);
    Util::AddListener(card.Get<Button>("card"), this, &FloorCardView::OnClick);
}

void FloorCardView::Refresh(AnimalType animalType) const {
    const bool revealed = floorCardData && floorCardData->open;
    txtTitle->SetActive(!revealed);
    // The profit belongs to the claim stage alone, and shows there even on a card still face down.
    txtProfit->SetActive(type == CardStepType::Claim && floorCardData && floorCardData->profit > 0);
    animals->SetActive(revealed);
    // A face-down card's back covers the whole face, which need not be drawn then; the face still takes the press.
    sky->SetActive(revealed);
    podium->SetActive(revealed);
    face->color.a = revealed ? 1 : 0;
    // Without an option there is neither a profit nor a model to choose.
    if (!floorCardData || !go->ActiveSelf()) return;
    txtProfit->SetText("+" + NumberText(floorCardData->profit, "0%"));
    models.Show(animalType, floorCardData->cardID);
}

void FloorCardView::Flip() const {
    SoundMgr::PlaySound("cardFlip");
    go->Get<Animator>().Play("flip");
}

void FloorCardView::OnClick() {
    SoundMgr::PlaySound("click");
    FloorCardWindow::Instance().SelectCard(*this);
}
