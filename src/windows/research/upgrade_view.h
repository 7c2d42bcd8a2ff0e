#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

class UpgradeInfo;

/// One line of research in the list, with its level, its bonus and the two ways to raise it.
class UpgradeView : public Component {
public:
    void OnCreate() override;
    void SetData(UpgradeInfo& info);

private:
    void Refresh();
    void OnUpgradeClick();
    void OnFreeClick();

    Handle<Node> imgOver, imgLock, trBtnUnactive;
    Handle<Image> imgIcon, imgFill;
    Handle<Label> txtLv, txtName, txtDesc, txtFill, txtCost, txtFreeCount;
    Handle<Button> btnUpgrade, btnFree;
    UpgradeInfo* upgradeInfo = nullptr;
    int curUpgradeID = 0;  // the line whose name and picture are shown
};
