/*
 * Mirrors the state of the local ads and consent services as scene nodes, once in every late
 * frame. Present makes and destroys the banner and the consent form as their service asks. The
 * card has a longer life: ShowCard makes it and BringCardIn raises its opacity, then FadeCard
 * lowers it and destroys the node once no advertisement is showing. Button presses go back to the
 * services, whose state a following frame picks up.
 */
#include "platform/local/service_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/local/local_platform.h"

namespace platform {

using namespace engine;

void ServiceOverlay::OnLateFrame() {
    ShowBanner();
    ShowCard();
    ShowConsentForm();
}

bool ServiceOverlay::Present(NodeHandle& piece, const char* path, bool wanted) {
    // Nothing changes while the piece is already as wanted, so callers set a piece up only in the
    // frame that makes it. After a removal the handle is empty, and the result is false too.
    if (wanted == static_cast<bool>(piece)) return false;
    if (wanted) {
        piece = Scene::Instantiate(path, node());
    } else {
        std::exchange(piece, {})->Destroy();
    }
    return static_cast<bool>(piece);
}

void ServiceOverlay::ShowCard() {
    const LocalAds& ads = Local().ads;
    if (!ads.Showing()) {
        FadeCard();
        return;
    }
    if (card && fadeLeft > 0) std::exchange(card, {})->Destroy();  // the next one came before the last had gone
    if (!card) {
        card = Scene::Instantiate("Platform/AdCard", node());
        closedByPlayer = false;
        shownFor = 0;
        // FadeCard reads this flag: only after a close by the player does the fading card let
        // presses through around its button.
        card->Get<Button>("Card/btnClose").onClick.Add(this, [this] {
            closedByPlayer = true;
            Local().ads.Close();
        });
        Node& posters = card->At("Card/Posters");
        // The count outlives the cards, so the posters take turns: with three of them, the fourth
        // card shows the first poster again.
        posters.Child(cardsShown++ % posters.ChildCount()).SetActive(true);
    }
    BringCardIn();

    const bool rewarded = ads.Showing() == AdFormat::Rewarded;
    card->At("Card/txtReward").SetActive(rewarded);
    card->At("Card/txtBreak").SetActive(!rewarded);
    ShowTimeLeft(ads.SecondsLeft());
}

void ServiceOverlay::ShowTimeLeft(float seconds) {
    // The bar runs from empty at the full running time to full at zero. The number is rounded up,
    // so 0.2 seconds left still reads 1, and Done replaces it only at zero.
    card->Get<Image>("Card/Bar/Fill").fill = 1 - seconds / LocalAds::runningTime;
    card->At("Card/Timer/Text").SetActive(seconds > 0);
    card->At("Card/Timer/Done").SetActive(seconds <= 0);
    card->Get<Label>("Card/Timer/Text").SetText(NumberText(std::ceil(seconds)));
}

void ServiceOverlay::BringCardIn() {
    auto& group = card->Get<CanvasGroup>();
    group.blocksPresses = Local().ads.TakesPresses();
    // At 0.1 of the 0.25 seconds the opacity is 0.4. The time is added afterwards, so a new card
    // starts fully transparent.
    group.alpha = std::min(1.f, shownFor / fadeInTime);
    shownFor += Clock::RealDelta();
}

void ServiceOverlay::FadeCard() {
    if (!card) return;
    // It goes on catching presses while it fades, so that a tap aimed at its close button stays off the game. Once the
    // player has closed it, only that button does: the next press, wherever else, is the game's again.
    if (fadeLeft <= 0) {
        fadeLeft = fadeTime;
        ShowTimeLeft(Local().ads.SecondsLeft());  // played to its end, or closed early
        if (closedByPlayer) LetPressesThroughBody();
    }
    fadeLeft -= Clock::RealDelta();
    if (fadeLeft > 0) {
        auto& group = card->Get<CanvasGroup>();
        // Taking the lower value keeps a card that was closed while still coming in from flashing
        // up: at 0.4 it stays there until less than 0.16 of the 0.4 seconds is left.
        group.alpha = std::min(group.alpha, fadeLeft / fadeTime);
    } else {
        std::exchange(card, {})->Destroy();
    }
}

void ServiceOverlay::LetPressesThroughBody() {
    const auto closeButton = card->At("Card/btnClose").FindAllBelow<Graphic>();
    for (const Handle<Graphic>& graphic : card->FindAllBelow<Graphic>()) {
        if (std::ranges::find(closeButton, graphic) == closeButton.end()) graphic->touch = false;
    }
}

void ServiceOverlay::ShowBanner() {
    const LocalAds& ads = Local().ads;
    if (!Present(banner, "Platform/Banner", ads.IsBannerVisible())) return;
    // Puts the banner ahead of the card and the form among the overlay's children, even when it is
    // made after them.
    banner->SetAsFirstSibling();
    banner->Get<Image>().color = Color::Hex(ads.BannerBackground());
}

void ServiceOverlay::ShowConsentForm() {
    if (!Present(consentForm, "Platform/ConsentForm", Local().consent.IsFormOpen())) return;
    consentForm->Get<Button>("Card/btnAgree").onClick.Add(this, [] { Local().consent.Answer(true); });
    consentForm->Get<Button>("Card/btnRefuse").onClick.Add(this, [] { Local().consent.Answer(false); });
}

}  // namespace platform
