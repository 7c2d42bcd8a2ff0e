#pragma once

#include "windows/hud/panels/hud_panel.h"

class EventMgr;

/// What both events' screens have: the balance, the time left, the level list's button and a bar above the banner.
class EventHudPanel : public HudPanel {
public:
    /// It stands on the window's own node.
    void Bind(EventMgr& eventMgr, Button& infoButton, Node& bottomBar);
    void OnPreOpen() override;
    void InitMsg() override;
    void OnFrame() override;

private:
    static constexpr float refreshTime = 1;  // seconds

    void RefreshCoin();
    void RefreshLimitTime();
    void RefreshBottomPos();
    void ShowFlyCoin(Vec3 start, int count);

    EventMgr* event = nullptr;
    Handle<Button> btnInfo;
    Handle<Node> imgCoin, rectBottom;
    Handle<Label> txtCoin, txtTime;
    Vec2 bottomPos{0};
    float curTime = 0;
};
