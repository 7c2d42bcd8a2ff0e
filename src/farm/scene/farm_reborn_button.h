#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// The way to the reborn window. It belongs to the scene, since the farm has no window of its own in every mode.
class FarmRebornButton : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClick();

    Handle<Button> btnReborn;
    Handle<Node> guide;
};
