#pragma once

#include "framework/ui/base_window_wrapper.h"

class FactorySkinInfo;

/// Offers a conveyor skin for an advertisement, for as long as the offer runs.
class ConveyorWindow : public BaseWindowWrapper<ConveyorWindow> {
public:
    /// Nothing without a skin. With `showInterAD`, declining is followed by an interstitial.
    static void OpenWindow(FactorySkinInfo* skinInfo, bool showInterAD);
    static void OpenWindow(int skinID, bool showInterAD);

    void OnFrame() override;

private:
    static constexpr float maxRefreshTime = 1;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshTime();
    void OnReplaceClick();
    void OnCloseClick();

    Handle<Button> btnClose, btnReplace;
    Handle<Image> imgCurIcon, imgNextIcon;
    Handle<Label> txtTime;
    FactorySkinInfo* skinInfo = nullptr;
    bool showInterAD = false;
    float curRefreshTime = 0;
};
