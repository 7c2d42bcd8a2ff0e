#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "windows/factory/upgrade_factory_view.h"
#include "windows/reborn/reborn_medal_view.h"

class FactoryInfo;

/// Compares a factory's step with the next, and takes it. The price must be held, but is not spent.
class UpgradeFactoryWindow : public BaseWindowWrapper<UpgradeFactoryWindow> {
public:
    /// For a factory below the last step.
    static void OpenWindow(FactoryInfo* info);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnUpgradeClick();

    Handle<Button> btnClose, btnUpgrade, btnUnActive, btnOK;
    Handle<Label> txtCost;
    Handle<Node> completeTr;
    UpgradeFactoryView curView, nextView, completeView;
    std::vector<RebornMedalView> medalViewList;

    FactoryInfo* factoryInfo = nullptr;
    double income = 0;      // per second, when the window opened
    double nextIncome = 0;  // of the next step's first line at level 1
};
