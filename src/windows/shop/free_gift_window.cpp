/*
 * Fixes the cash part of the gift as the window opens and pays that same figure on collecting. A
 * change of income in between therefore does not make the payment differ from the amount shown.
 */
#include "windows/shop/free_gift_window.h"

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "services/ads/zt_ad_mgr.h"

void FreeGiftWindow::InitCtrl() {
    txtDiamond = Get<Label>("Root/BG/panel/txtDiamond");
    txtCash = Get<Label>("Root/BG/panel/txtCash");
    btnCollect = Get<Button>("Root/BG/btnCollect");
}

void FreeGiftWindow::OnPreOpen() {
    // At an income of 50 a second this is 50 * 60 = 3000.
    cashReward = FactoryMgr::Instance().secondIncome * incomeSeconds;
    txtDiamond->SetText(AcNumMgr::ACNum(diamondReward));
    txtCash->SetText(AcNumMgr::ACNum(cashReward));
}

void FreeGiftWindow::InitMsg() {
    Listen(*btnCollect, &FreeGiftWindow::OnCollectClick, false);
}

void FreeGiftWindow::OnCollectClick() {
    SoundMgr::PlaySound("cost");
    ShopMgr::Instance().GetFreeGift();
    CurrencyMgr::Instance().AddDiamond(diamondReward);
    CurrencyMgr::Instance().AddCoin(cashReward);
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Diamond, node().Position(), 1);
    // The number of flying coins is only for show: five fly whatever `cashReward` is, while the
    // sum itself is added above.
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, node().Position(), flyingCoins);
    CloseWindow();
    ZTAdMgr::Instance().ShowInterstitialAD("ShopFreeGift", true);
}
