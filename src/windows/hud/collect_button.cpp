/*
 * Shows the current factory's waiting coins and collects them on a click. The label follows
 * FactoryChange and FactoryCoinChange. The click handler sends FactoryCoinChange itself, so its
 * own collection reaches the label by the same path as other changes.
 */
#include "windows/hud/collect_button.h"

#include "economy/factories/factory_mgr.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "windows/hud/guide_finger.h"

namespace {

constexpr int flyingCoins = 5;

}  // namespace

void CollectButton::InitCtrl() {
    const Node& button = At("Root/BG/Buttons/BtnCollect");
    btnCollect = button.Get<Button>();
    txtCoin = button.Get<Label>("Text");
    psCollect = button.Get<ParticleSystem>("FX_box_ui");
    guide = Get<GuideFinger>();
}

void CollectButton::InitMsg() {
    Listen(
        *btnCollect, [this] { OnCollectClick(); }, false);
    Listen<SendType::FactoryChange>(&CollectButton::RefreshCoin);
    Listen<SendType::FactoryCoinChange>(&CollectButton::RefreshCoin);
}

void CollectButton::RefreshCoin() {
    // Without a current factory the label keeps its last text.
    if (const FactoryInfo* factory = FactoryMgr::Instance().GetCurInfo()) {
        txtCoin->SetText(AcNumMgr::ACNum(factory->Coin()));
    }
}

void CollectButton::OnCollectClick() {
    // Goes out on every click, before the coins are taken and even when there are none.
    Send::SendMsg<SendType::FactoryCoinCollect>();
    FactoryInfo* factory = FactoryMgr::Instance().GetCurInfo();
    if (factory && factory->Coin() > 0) {
        SoundMgr::PlaySound("coinGet");
        psCollect->Play();
        factory->CollectCoin();
        SettingsMgr::Vibrate(HapticType::LightImpact);
        // A budget of flights held by the guide: at 2, the next two collections send coins flying
        // and the third does not.
        if (guide->showCollectFlyCount > 0) {
            --guide->showCollectFlyCount;
            Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, btnCollect->node().Position(), flyingCoins);
        }
    } else {
        SoundMgr::PlaySound("click");
    }
    // Must follow CollectCoin, or RefreshCoin would write the old amount.
    Send::SendMsg<SendType::FactoryCoinChange>(FactoryMgr::Instance().CurFactoryID());
    // The finger goes away on the click itself, even if nothing was collected.
    if (guide->curGuideType == FeaturesType::Collect) guide->HideGuideFinger();
}
