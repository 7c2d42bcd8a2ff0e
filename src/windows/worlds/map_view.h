#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

class WorldInfo;

/// One world on the map: out of reach, for sale, or open with its income and completion.
class MapView : public Component {
public:
    void OnCreate() override;
    void SetData(WorldInfo& world);

private:
    void Refresh();
    void OnGoClick();
    void OnUnlockClick();

    Handle<Node> bgTr, outline, lockTr, tipTr, fillTr, imgUnactive;
    Handle<Label> txtName, txtTip, txtFill, txtCost;
    Handle<Image> imgFill, imgIcon;
    Handle<Button> btnGo, btnUnlock;
    WorldInfo* worldInfo = nullptr;
};
