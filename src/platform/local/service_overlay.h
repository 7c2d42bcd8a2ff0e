#pragma once

#include "engine/scene/component.h"

namespace platform {

/// Draws what the outside services would put above the game: the advertisement card, the banner, the consent form.
/// It belongs to the template "Platform/ServiceOverlay".
class ServiceOverlay : public engine::Component {
public:
    void OnLateFrame() override;

private:
    using NodeHandle = engine::Handle<engine::Node>;

    /// Makes the piece from its template while it is wanted and destroys it afterwards. True when it is new.
    bool Present(NodeHandle& piece, const char* path, bool wanted);
    void ShowCard();
    /// Brings a new card in over its first moments.
    void BringCardIn();
    /// Takes the card away once its advertisement is over.
    void FadeCard();
    /// Leaves presses only to the close button.
    void LetPressesThroughBody();
    void ShowTimeLeft(float seconds);
    void ShowBanner();
    void ShowConsentForm();

    NodeHandle card;
    NodeHandle banner;
    NodeHandle consentForm;
    int cardsShown = 0;
    bool closedByPlayer = false;
    static constexpr float fadeTime = 0.4f;     // seconds
    static constexpr float fadeInTime = 0.25f;  // seconds
    float fadeLeft = 0;
    float shownFor = 0;
};

}  // namespace platform
