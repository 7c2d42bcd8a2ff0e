/*
 * Shows a golden product and pays out its worth when the player sells it. OpenWindow takes over
 * the tip, reads its reward and fills the controls before the window opens, so InitCtrl must have
 * bound them by then. Selling adds the stored reward, and closing hands the tip back through
 * RecycleTip.
 */
#include "windows/tips/gold_item_window.h"

#include "economy/currency_mgr.h"
#include "economy/tables/ref_map.h"
#include "economy/tips/tip_gift_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr int flyingCoins = 10;

/// Language keys.
struct GoldenProduct {
    const char* title;
    const char* word;
};

// A factory without a table row counts as a chicken's, and an animal not named here gets the egg
// as well.
GoldenProduct ProductOf(const RefMap* factory) {
    switch (factory ? factory->AnimalType : AnimalType::Chicken) {
        case AnimalType::Cow: return {"GOLDEN MILK", "milk"};
        case AnimalType::Sheep: return {"GOLDEN WOOL", "wool"};
        default: return {"GOLDEN EGG", "egg"};
    }
}

}  // namespace

void GoldItemWindow::OpenWindow(TipGiftInfo* tipGiftInfo, int factoryID) {
    if (!tipGiftInfo) return Log::Error("tipGiftInfo cant be null");
    GoldItemWindow& window = Instance();
    // A tip left over from an earlier opening goes back before its pointer is overwritten.
    window.RecycleTip();
    window.tipGiftInfo = tipGiftInfo;
    window.reward = tipGiftInfo->GetRewardCount();
    window.Refresh(factoryID);
    WindowMgr::OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::InitCtrl() {
    btnSell = Get<Button>("Root/btnOK");
    txtTitle = Get<Label>("Root/title/txtTitle");
    txtDesc = Get<Label>("Root/txtTip");
    txtCount = Get<Label>("Root/txtCount");
    imgIcon = Get<Image>("Root/iconGold");
}

void GoldItemWindow::InitMsg() {
    Listen(*btnSell, &GoldItemWindow::OnSellClick);
}

void GoldItemWindow::Refresh(int factoryID) {
    const GoldenProduct product = ProductOf(RefMap::GetRef(factoryID));
    Util::SetText(txtTitle, product.title);
    Util::SetText(txtDesc, "Great, we got a golden {0}. You can get a lot of money by selling it!",
                  RefLanguage::GetValue(product.word));
    Util::SetSprite(*imgIcon, tipGiftInfo->GetIconStr(false, factoryID));
    txtCount->SetText(AcNumMgr::ACNum(reward));
}

void GoldItemWindow::OnSellClick() {
    SoundMgr::PlaySound("cost");
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, btnSell->node().Position(), flyingCoins);
    // The reward was copied out of the tip on opening, so paying does not need the tip, which
    // closing recycles.
    CurrencyMgr::Instance().AddCoin(reward);
    CloseWindow();
    ZTAdMgr::Instance().ShowInterstitialAD("GoldProduct", true);
}

void GoldItemWindow::RecycleTip() {
    // The pointer is cleared before the tip is recycled, so a second call finds null and does
    // nothing.
    if (tipGiftInfo) std::exchange(tipGiftInfo, nullptr)->Recycle();
}
