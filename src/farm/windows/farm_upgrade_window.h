#pragma once

#include <functional>

#include "framework/ui/base_window_wrapper.h"

class CEOInfo;
class FarmAnimalInfo;
class FarmAnimalView;

enum class FarmUpgradeType { Building = 0, Animals = 1 };

/// Sells a building and its levels, or a pen.
class FarmUpgradeWindow : public BaseWindowWrapper<FarmUpgradeWindow> {
public:
    /// The action runs after each purchase.
    static void OpenBuildingWindow(CEOInfo& info, std::function<void()> action);
    static void OpenAnimasWindow(FarmAnimalView& view, FarmAnimalInfo& info);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnClose() override;

    void Refresh();
    void RefreshBuilding();
    void RefreshAnimal();
    void ShowCost(bool isMax, double cost);
    void OnHireClick();
    void BuyBuilding();
    void BuyAnimal();

    Handle<Button> btnClose, btnHire;
    Handle<Label> txtTitle, txtDesc, txtSkillDesc, txtCost, txtLv;
    Handle<Image> imgIcon;

    FarmUpgradeType upgradeType = FarmUpgradeType::Building;
    CEOInfo* ceoInfo = nullptr;
    std::function<void()> upgradeAction;
    FarmAnimalView* animalView = nullptr;
    FarmAnimalInfo* animalInfo = nullptr;
    int lvCount = 0;  // pen levels above the first, bought since the opening
};
