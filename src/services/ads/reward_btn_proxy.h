#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"
#include "services/ads/ad_type.h"

/// Gives a reward button its ready look whenever it is shown.
class RewardBtnProxy : public Component, public Subscriptions {
public:
    void Load(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override { StopListening(); }
    void Refresh();

    ADType adType = ADType::None;

private:
    // Paths from the button; each may be left out.
    std::string txtTime;
    std::string imgADIcon;
    std::vector<std::string> hideList;
};
