#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "services/ads/ad_type.h"

namespace ParkourGame {

/// The end of a run: pays its reward, or offers another try when it has earned nothing.
class ParkourGameCompleteWindow : public BaseWindowWrapper<ParkourGameCompleteWindow> {
public:
    static void OpenWindow(double reward);

private:
    static constexpr float adMul = 10;

    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;
    void ClearMsg() override { opening.reset(); }
    void Refresh();

    void OnCollectClick() { Collect(1); }
    void OnADClick() { WatchAD(ADType::PGCollect, &ParkourGameCompleteWindow::SuccessAD); }
    void SuccessAD() { Collect(adMul); }
    void OnRetryClick() { WatchAD(ADType::PGRetry, &ParkourGameCompleteWindow::SuccessRetryAD); }
    void SuccessRetryAD();
    void OnCloseClick();

    void WatchAD(ADType placement, void (ParkourGameCompleteWindow::*success)());
    void Collect(float mul);
    void CloseGame(bool showInterAD);

    Handle<Node> successTr, failTr;
    Handle<Label> txtCash;
    Handle<Button> btnAD, btnCollect, btnRetry, btnClose;

    double cashReward = 0;
    std::unique_ptr<Tracked> opening;  // an advertisement that ends after the window has closed gives nothing
};

}  // namespace ParkourGame
