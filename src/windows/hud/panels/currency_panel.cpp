/*
 * Keeps the gold and diamond amounts in the top bar current and opens the shop from their add
 * buttons. A change of either currency rewrites both labels from `CurrencyMgr`.
 */
#include "windows/hud/panels/currency_panel.h"

#include "economy/currency_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/ac_num_mgr.h"
#include "windows/shop/shop_window.h"

void CurrencyPanel::InitCtrl() {
    // The node names differ only by a suffix: `coin (1)` holds gold and `coin` holds diamonds, so
    // swapping the paths would swap the amounts.
    txtCurrency = Get<Label>("Root/up/BG/coin (1)/Text");
    txtDiamond = Get<Label>("Root/up/BG/coin/Text");
    btnAddMoney = Get<Button>("Root/up/BG/coin (1)/BtnAdd");
    btnAddDiamond = Get<Button>("Root/up/BG/coin/BtnAdd");
}

void CurrencyPanel::InitMsg() {
    Listen(*btnAddMoney, [] { ShopWindow::OpenWindow(ShopPageType::TimeWarp); });
    Listen(*btnAddDiamond, [] { ShopWindow::OpenWindow(); });
    Listen<SendType::GoldChange>(&CurrencyPanel::RefreshCurrency);
    Listen<SendType::DiamondChange>(&CurrencyPanel::RefreshCurrency);
}

void CurrencyPanel::RefreshCurrency() {
    txtCurrency->SetText(AcNumMgr::ACNum(CurrencyMgr::Instance().Gold()));
    txtDiamond->SetText(AcNumMgr::ACNum(CurrencyMgr::Instance().Diamond()));
}
