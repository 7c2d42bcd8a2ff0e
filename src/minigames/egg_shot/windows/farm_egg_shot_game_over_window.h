#pragma once

#include "framework/ui/base_window_wrapper.h"

namespace EggShot {

/// The end of a battle: pays for a win, and leads back to the map.
class FarmEggShotGameOverWindow : public BaseWindowWrapper<FarmEggShotGameOverWindow> {
public:
    static void OpenWindow(bool success);

private:
    static constexpr int adMul = 10;
    static constexpr int fewCoins = 5, manyCoins = 15;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override { opening.reset(); }

    void OnCollectClick();
    void OnCollectADClick();
    void OnCloseClick();
    void SuccessAD() { Collect(adMul); }
    void Collect(int mul);
    void CloseWin(bool playInter);
    static void PlayInter();

    Handle<Node> successTr, failTr;
    Handle<Label> txtReward;
    Handle<Button> btnCollect, btnCollectAD, btnClose;

    double reward = 0;
    bool isSuccess = false;
    std::unique_ptr<Tracked> opening;  // an advertisement that ends after the window has closed pays nothing
};

}  // namespace EggShot
