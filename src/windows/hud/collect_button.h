#pragma once

#include "windows/hud/panels/hud_panel.h"

class GuideFinger;
namespace engine {
class ParticleSystem;
}

/// Shows what the current factory has earned, and moves it to the wallet.
class CollectButton : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshCoin(); }
    void InitMsg() override;

private:
    void RefreshCoin();
    void OnCollectClick();

    Handle<Button> btnCollect;
    Handle<Label> txtCoin;
    Handle<ParticleSystem> psCollect;
    Handle<GuideFinger> guide;
};
