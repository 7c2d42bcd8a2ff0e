#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "services/ads/ad_type.h"

/// Marks the advertisement icon of a reward button with the button's placement.
class ADIconProxy : public Component {
public:
    void Load(const Element& element) override { element.Read("adType", adType); }

    ADType adType = ADType::None;
};
