#pragma once

#include "windows/hud/panels/hud_panel.h"

/// Calls the player to the top of the factory when something can be bought up there, out of sight.
class NewLineButton : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshNewFloorTip(); }
    void InitMsg() override;
    void OnFrame() override;

private:
    void RefreshNewFloorTip();
    /// `stepUp` tells that it is the factory's next step rather than a line.
    static bool CheckLastLockCanUnlock(bool& stepUp);

    Handle<Button> btnNewFloor;
    Handle<Label> txtNewFloor;
    bool showStepUp = false;
    bool cameraClosest = false;
};
