#pragma once

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

/// Lifts its node clear of the banner while one is shown.
class BannerAdaptProxy : public Component, public Subscriptions {
public:
    void OnCreate() override;
    void OnEnable() override { RefreshBannerPos(); }
    void RefreshBannerPos();

private:
    Vec2 defaultPos;
};
