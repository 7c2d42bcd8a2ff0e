#include "platform/local/service_overlay.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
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
    if (Present(card, "Platform/AdCard", ads.Showing().has_value())) {
        card->Get<Button>("Card/btnClose").onClick.Add(this, [] { Local().ads.Close(); });
        Node& posters = card->At("Card/Posters");
        posters.Child(cardsShown++ % posters.ChildCount()).SetActive(true);
    }
    if (!card) return;

    const bool rewarded = ads.Showing() == AdFormat::Rewarded;
    card->At("Card/txtReward").SetActive(rewarded);
    card->At("Card/txtBreak").SetActive(!rewarded);
    card->Get<Image>("Card/Bar/Fill").fill = 1 - ads.SecondsLeft() / LocalAds::runningTime;
    card->Get<Label>("Card/Timer/Text").SetText(NumberText(std::ceil(ads.SecondsLeft())));
}

void ServiceOverlay::ShowBanner() {
    const LocalAds& ads = Local().ads;
    if (!Present(banner, "Platform/Banner", ads.IsBannerVisible())) return;
    banner->SetAsFirstSibling();
    banner->Get<Image>().color = Color::Hex(ads.BannerBackground());
}

void ServiceOverlay::ShowConsentForm() {
    if (!Present(consentForm, "Platform/ConsentForm", Local().consent.IsFormOpen())) return;
    consentForm->Get<Button>("Card/btnAgree").onClick.Add(this, [] { Local().consent.Answer(true); });
    consentForm->Get<Button>("Card/btnRefuse").onClick.Add(this, [] { Local().consent.Answer(false); });
}

}  // namespace platform
