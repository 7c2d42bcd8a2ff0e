/*
 * Fills a time warp's row with its Desc and its worth in coins, and sends coins flying after a
 * purchase.
 */
#include "windows/shop/time_warp_view.h"

#include "economy/factories/factory_mgr.h"
#include "economy/shop/shop_item_info.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"

void TimeWarpView::Refresh() {
    Util::SetText(txtMul, info->refShop->Desc);
    // An income of 50 a second and a Value of 3600 give 180000.
    txtTitle->SetText(AcNumMgr::ACNum(FactoryMgr::Instance().secondIncome * info->refShop->Value));
}

void TimeWarpView::OnBought() {
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, go->Position(), flyingCoins);
}
