#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"
#include "services/ads/zt_ad_mgr.h"

/// What the two wheels share: an advertisement buys one turn, during which the window cannot be left.
template <class T>
class WheelWindow : public BaseWindowWrapper<T> {
protected:
    static constexpr float fullTurn = 360;

    /// Draws the result and calls `TurnTo`.
    virtual void StartSpin() = 0;

    void BindWheel(std::string_view spinButtonPath, ADType placement) {
        const Node& root = this->node();
        btnClose = root.Get<Button>("Root/BG/btnClose");
        btnSpin = root.Get<Button>(spinButtonPath);
        spinParent = root.At("Root/BG/spinBg");
        shine = root.At("Root/BG/shine");
        adType = placement;
    }

    void OnPreOpen() override {
        Rest();
        shine->SetActive(false);
    }

    void InitMsg() override {
        this->Listen(*btnClose, [this] { OnCloseClick(); });
        this->Listen(*btnSpin, [this] { OnSpinClick(); });
    }

    /// Three turns, and on until the segment that lies at `angle` is under the pointer.
    void TurnTo(float angle, const std::function<void()>& done) {
        canClose = false;
        ShowReady(false);
        const float way = -angle - spinParent->LocalEuler().z + turns * fullTurn;
        tweener = Tween::LocalRotateBy(*spinParent, {0, 0, way}, turnTime).OnComplete(this, done);
    }

    Routine Shine() {
        shine->SetActive(true);
        co_await Seconds(shineTime);
        shine->SetActive(false);
    }

    /// Ready for another turn.
    void Rest() {
        tweener = nullptr;
        canClose = true;
        ShowReady(true);
    }

    /// Shows coins or diamonds on their way to the top bar; the caller pays them.
    void FlyPrize(RewardType type, double amount) const {
        const Vec3 from = this->node().Position();
        if (type == RewardType::Coin) {
            Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, from, flyingCoins);
        } else if (type == RewardType::Diamond) {
            Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Diamond, from, static_cast<int>(amount));
        }
    }

    Handle<Node> spinParent, shine;
    Tween tweener;  // kept after it has ended, for as long as the wheel may not turn again
    bool canClose = true;

private:
    static constexpr float turns = 3;
    static constexpr float turnTime = 3;   // seconds
    static constexpr float shineTime = 2;  // seconds
    static constexpr int flyingCoins = 20;

    void ShowReady(bool ready) { btnSpin->node().At("unactive").SetActive(!ready); }

    void OnCloseClick() {
        if (!tweener || canClose) this->ClickAndClose();
    }

    void OnSpinClick() {
        if (tweener) return;
        SoundMgr::PlaySound("click");
        ZTAdMgr::Instance().ShowRewardAD(adType, [this] { SuccessAD(); });
    }

    void SuccessAD() {
        if (tweener) return;
        // The reward comes a moment after the advertisement, which is time enough to close the window.
        WindowMgr::OpenWindow<T>();
        StartSpin();
    }

    Handle<Button> btnClose, btnSpin;
    ADType adType = ADType::None;
};
