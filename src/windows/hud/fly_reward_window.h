#pragma once

#include "economy/factories/fly_reward_type.h"
#include "framework/ui/base_window_wrapper.h"
#include "services/ads/ad_type.h"

/// Offers the bonus of a caught bubble for an advertisement.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    /// `reward` is the amount of a cash bonus.
    static void OpenWindow(FlyRewardType type, double reward);

private:
    void InitCtrl() override;
    void OnOpen() override;
    void InitMsg() override;

    void Refresh();
    void ShowOffer(std::string_view title, std::string_view icon, ADType placement);
    void OnTakeClick();
    void SuccessAD();

    Handle<Label> txtTitle, txtDesc, txtReward;
    Handle<Image> imgIcon;
    Handle<Button> btnClose, btnCollect, btnBoost, btnAutoCollect;

    FlyRewardType curRewardType = FlyRewardType::Coin;
    double reward = 0;
    ADType adType = ADType::FlyCoin;
    bool paid = false;
};
