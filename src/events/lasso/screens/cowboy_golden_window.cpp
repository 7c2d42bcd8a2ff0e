/*
 * Shows what a golden cow is worth and pays it out. OnPreOpen fixes the reward, and both buttons
 * end in Collect, with a factor of 1 for closing and rewardMul once the advertisement has been
 * rewarded.
 */
#include "events/lasso/screens/cowboy_golden_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/shared/letter_case.h"
#include "framework/core/send.h"
#include "framework/model_image/zt_model_image.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

namespace Cowboy {

void CowboyGoldenWindow::InitCtrl() {
    bg = At("Root/BG");
    bg->Get<Zentra::ZTModelImage>("panel/ModelImage")
        .SetObjectTemplate(ObjectPool::GetZTModelImageTemplate("Cowboy", "Cow_Golden"));
}

void CowboyGoldenWindow::OnPreOpen() {
    const std::string cow = RefLanguage::GetValue("Cow");
    Util::SetText(bg->Get<Label>("title"), "GOLDEN {0}", ToUpperCase(cow));
    Util::SetText(bg->Get<Label>("panel/txtDesc"), "Wow! You have get the Golden {0}!", cow);
    // Fixed on opening, so the sum paid is the sum shown. A best level of 5 gives 160, or 480 with
    // the advertisement.
    reward = FactoryInfo::GetLvGain(CowboyMgr::Instance().curFactoryInfo->AnimalLv());
    bg->Get<Label>("panel/txtCount").SetText(AcNumMgr::ACNum(reward));
    bg->Get<Label>("btnAD/txtMul").SetText(Format("x{0}", rewardMul));
}

void CowboyGoldenWindow::InitMsg() {
    Listen(bg->Get<Button>("btnAD"), &CowboyGoldenWindow::OnADClick);
    Listen(bg->Get<Button>("btnClose"), &CowboyGoldenWindow::OnCloseClick);
}

void CowboyGoldenWindow::OnADClick() {
    // The callback captures nothing and looks the window up when it runs; Collect then checks that
    // it is still open.
    ZTAdMgr::Instance().ShowRewardAD(ADType::CBGolden, [] { Instance().Collect(rewardMul); });
}

void CowboyGoldenWindow::OnCloseClick() {
    Collect(1);
    ZTAdMgr::Instance().ShowInterstitialAD("CowboyGolden", false);
}

void CowboyGoldenWindow::Collect(int mul) {
    // Paying closes the window, so this check keeps a late or second call from paying again.
    if (!HasOpen()) return;
    SoundMgr::PlaySound("cost");
    CowboyMgr::Instance().AddCoin(reward * mul);
    Send::SendMsg<SendType::CBShowFlyCoin>(node().Position(), mul * iconsPerReward);
    CloseWindow();
}

}  // namespace Cowboy
