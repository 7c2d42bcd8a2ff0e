/*
 * Uses the active state of `imgUnactive` as its one flag for "not yet": Refresh sets it from
 * ShopMgr, OnFrame counts only while it is on, and a tap is ignored until it is off.
 */
#include "windows/shop/shop_free_gift_panel.h"

#include "economy/shop/shop_mgr.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/sound_mgr.h"
#include "windows/shop/free_gift_window.h"

void ShopFreeGiftPanel::OnCreate() {
    Button& btnOpen = Get<Button>("panel/BG/btnBuy");
    imgUnactive = btnOpen.At("unactive");
    txtOpen = btnOpen.Get<Label>("txtCount");
    animTip = btnOpen.Get<Animator>();
    Listen(btnOpen, &ShopFreeGiftPanel::OnOpenClick);
    Listen<SendType::RefreshShopFreeGift>(&ShopFreeGiftPanel::Refresh);
}

void ShopFreeGiftPanel::OnFrame() {
    if (!imgUnactive->ActiveSelf()) return;
    curTime += Clock::Delta();
    if (curTime < checkTime) return;
    // The excess is dropped, not carried over: with frames of 0.4 s the sum reaches 1.2 on the
    // third, the text is refreshed, and counting starts again from 0.
    curTime = 0;
    Refresh();
}

void ShopFreeGiftPanel::Refresh() {
    const ShopMgr& shop = ShopMgr::Instance();
    const bool available = shop.CanFreeGift();
    imgUnactive->SetActive(!available);
    txtOpen->SetText(available ? RefLanguage::GetValue("Open") : shop.GetFreeGiftTimeStr());
    animTip->Rebind();
    animTip->SetEnabled(available);
}

void ShopFreeGiftPanel::OnOpenClick() {
    if (imgUnactive->ActiveSelf()) return;
    SoundMgr::PlaySound("click");
    WindowMgr::OpenWindow<FreeGiftWindow>();
}
