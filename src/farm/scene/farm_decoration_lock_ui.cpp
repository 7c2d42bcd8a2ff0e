/*
 * Offers one decoration for diamonds, or for an advert when the price is out of reach. SetView
 * ties the panel to a view, Refresh picks the button, and both clicks end in a level-up of that
 * view's info.
 */
#include "farm/scene/farm_decoration_lock_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/farm_tools.h"
#include "farm/model/farm_decoration_info.h"
#include "farm/scene/farm_decoration_view.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr double dearestWithoutAD = 1;  // diamonds

}  // namespace

FarmDecorationLockUI::FarmDecorationLockUI(Node& panel)
    : tr(panel),
      lockModel(panel.At("pinned")),
      btnUpgrade(panel.Get<Button>("unlockUI_farmBuild/Canvas/btnUpgrade")),
      btnAD(panel.Get<Button>("unlockUI_farmBuild/Canvas/btnUpgradeAD")),
      txtCost(btnUpgrade->Get<Label>("Text")) {
    Util::AddListener(*btnUpgrade, this, &FarmDecorationLockUI::OnUpgradeClick);
    Util::AddListener(*btnAD, this, &FarmDecorationLockUI::OnADClick);
}

void FarmDecorationLockUI::SetView(FarmDecorationView* view) {
    decorationView = view;
    if (view) tr->SetPosition(view->GetCenterPos());
    Refresh();
    tr->SetActive(view != nullptr);
    lockModel->SetActive(view && view->type == FarmDecorationType::Road);
}

void FarmDecorationLockUI::Refresh() {
    if (!decorationView) return;
    const FarmDecorationInfo& info = *decorationView->info;
    // With too few diamonds, a price of 5 brings up the advert button. A price of 1 keeps the
    // plain one, whose click then shows the tip.
    const bool adOffer = !info.CanUpgrade() && info.GetCost() > dearestWithoutAD;
    farm::SetPrice(*txtCost, info.GetCost());
    btnUpgrade->SetActive(!adOffer);
    btnAD->SetActive(adOffer);
}

void FarmDecorationLockUI::OnUpgradeClick() {
    SoundMgr::PlaySound("click");
    if (!decorationView) return;
    if (!decorationView->info->CanUpgrade()) return farm::ShowNoDiamondsTip();
    // The level-up may hand this panel back or give it to another view before it returns, so
    // nothing after it may rely on decorationView.
    decorationView->info->LvUp(false);
}

void FarmDecorationLockUI::OnADClick() {
    if (!decorationView) return;
    // The callback holds the view itself, since the panel may serve another one by the time the
    // advert ends.
    ZTAdMgr::Instance().ShowRewardAD(ADType::FreeFarmBuilding,
                                     [target = Handle<FarmDecorationView>(decorationView)] { SuccessAD(*target); });
}

void FarmDecorationLockUI::SuccessAD(const FarmDecorationView& target) {
    // The level may have risen during the advert, and a second rise would buy the next piece.
    if (target.IsBought() || target.info->IsMax()) return;
    SoundMgr::PlaySound("up");
    target.info->LvUp(true);
}
