#pragma once

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

/// The shop's free gift: ready to open, or counting down to the next.
class ShopFreeGiftPanel : public Component, public Subscriptions {
public:
    void OnCreate() override;
    void OnFrame() override;
    void Refresh();

private:
    static constexpr float checkTime = 1;

    void OnOpenClick();

    Handle<Node> imgUnactive;
    Handle<Label> txtOpen;
    Handle<Animator> animTip;
    float curTime = 0;
};
