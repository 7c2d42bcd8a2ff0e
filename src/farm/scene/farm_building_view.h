#pragma once

#include "framework/prelude.h"

class CEOInfo;

/// The building that stands for a chief executive, and its floating button.
class FarmBuildingView : public Tracked {
public:
    FarmBuildingView(Node& model, Handle<Node> panel);
    void SetData(CEOInfo* info);
    void Refresh();

private:
    void OnUpgradeClick();
    void SuccessUpgrade();

    Handle<Node> go, ui, imgBuild, imgUpgrade;
    Handle<Label> txtCost;
    CEOInfo* ceoInfo = nullptr;
    bool inUnlock = false;  // keeps the model hidden through the hire, so that it can make its entrance
};
