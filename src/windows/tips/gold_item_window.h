#pragma once

#include "framework/ui/base_window_wrapper.h"

class TipGiftInfo;

/// A golden egg, bottle or ball of wool. Selling it is the only way out.
class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
public:
    /// The factory's animal decides what it is.
    static void OpenWindow(TipGiftInfo* tipGiftInfo, int factoryID);

private:
    void InitCtrl() override;
    void InitMsg() override;
    void OnPreClose() override { RecycleTip(); }

    void Refresh(int factoryID);
    void OnSellClick();
    void RecycleTip();

    Handle<Button> btnSell;
    Handle<Label> txtTitle, txtDesc, txtCount;
    Handle<Image> imgIcon;
    TipGiftInfo* tipGiftInfo = nullptr;
    double reward = 0;
};
