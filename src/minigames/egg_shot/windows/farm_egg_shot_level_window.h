#pragma once

#include "framework/ui/base_window_wrapper.h"

namespace EggShot {

class RefEggShotLevel;

/// Compares the two sides of a level, and starts its battle for diamonds or an advertisement.
class FarmEggShotLevelWindow : public BaseWindowWrapper<FarmEggShotLevelWindow> {
public:
    static void OpenWindow(int lv);

private:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;
    void ClearMsg() override { opening.reset(); }
    void Refresh();

    void OnBattleClick();
    void OnBattleADClick();
    void StartBattle();

    Handle<Label> txtLevel, txtPlayerPower, txtEnemyPower, txtReward, txtBattleCost;
    Handle<Button> btnBattle, btnBattleAD, btnClose;
    Handle<Node> imgBattleUnactive;

    int curLv = 0;
    const RefEggShotLevel* refLevel = nullptr;
    std::unique_ptr<Tracked> opening;  // an advertisement that ends after the window has closed starts nothing
};

}  // namespace EggShot
