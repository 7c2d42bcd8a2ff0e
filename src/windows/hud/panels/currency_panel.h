#pragma once

#include "windows/hud/panels/hud_panel.h"

/// Both balances with their "+" buttons, for a window that covers the top bar.
class CurrencyPanel : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshCurrency(); }
    void InitMsg() override;

private:
    void RefreshCurrency();

    Handle<Label> txtCurrency, txtDiamond;
    Handle<Button> btnAddMoney, btnAddDiamond;
};
