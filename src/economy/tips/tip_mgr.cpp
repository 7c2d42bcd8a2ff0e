/*
 * Drives the gift, guide and news groups from one update and resets them together on a reborn.
 */
#include "economy/tips/tip_mgr.h"

#include "economy/factories/factory_mgr.h"
#include "economy/features_limit_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
    tipNews.Init();
    Listen<SendType::RebornMsg>(&TipMgr::RebornMsg);
}

void TipMgr::Clear() {
    StopListening();
}

void TipMgr::m_Update() {
    // Gifts pay a multiple of the income, so without income they would be worth nothing.
    if (!JsonMgr::Instance().jsonInfo.tip_enable || FactoryMgr::Instance().secondIncome <= 0) return;
    if (!FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::Tip)) return;
    tipGift.m_Update();
    tipGuide.m_Update();
    // News comes last, so that CanShowNews sees a bubble sent out earlier in the same update.
    tipNews.m_Update();
}

void TipMgr::RebornMsg() {
    tipGift.Reborn();
    tipGuide.Reborn();
    tipNews.Reborn();
}
