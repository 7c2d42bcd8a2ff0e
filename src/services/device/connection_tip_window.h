#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Tells the player that the device is offline, and stays until it is not.
class ConnectionTipWindow : public BaseWindowWrapper<ConnectionTipWindow> {
protected:
    void InitCtrl() override { tip = At("Tip"); }
    void InitMsg() override;
    void OnPreOpen() override { tip->SetActive(false); }

private:
    void OnClickTip();
    void OnClickCloseTip();

    Handle<Node> tip;
};
