/*
 * Fills a boost's row: the multiplier comes from the boost that BoostMgr finds under the shop
 * item's Value, the title from Desc.
 */
#include "windows/shop/boost_view.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/shop/shop_item_info.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"

void BoostView::Refresh() {
    const BoostInfo* boostInfo = BoostMgr::Instance().GetInfo(info->refShop->Value);
    if (boostInfo) txtMul->SetText(Format("x{0}", boostInfo->refBoost->Multiple));
    Util::SetText(txtTitle, info->refShop->Desc);
}
