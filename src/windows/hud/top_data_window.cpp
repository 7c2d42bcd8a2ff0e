/*
 * Draws the balances, swaps the corner button between settings and close, and hides the switch to
 * or from the farm behind doors. ShowFarm only starts the doors; DelayShowFarm later sends the
 * message that makes OnShowFarm record the new place. The close button serves two states,
 * closeWindowName for a window that asked for it and isFarm for the farm, and the name takes
 * precedence.
 */
#include "windows/hud/top_data_window.h"

#include "economy/currency_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "factory_scene/effects/gain_coin_ctrl.h"
#include "farm/model/farm_mgr.h"
#include "farm/windows/farm_window.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/settings/setting_window.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "framework/tools/ac_num_mgr.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/gold_egg/gold_egg_factory_mgr.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/shop/shop_window.h"

namespace {

void OnAddClick(ShopPageType page) {
    SoundMgr::PlaySound("click");
    ShopWindow::OpenWindow(page);
}

}  // namespace

void TopDataWindow::ShowFarm(bool show) {
    TopDataWindow& bar = Instance();
    bar.animFarmMask->SetTrigger("Close");
    bar.imgClickMask->SetActive(true);
    // A switch still in progress is stopped, so its remaining steps can't open the doors or lift
    // the click mask in the middle of this one.
    CoDelegator::StopTask(bar.coDelayShowFarm);
    bar.coDelayShowFarm = CoDelegator::StartTask(bar.DelayShowFarm(show));
}

float TopDataWindow::LowerEdge(bool withCorner) {
    // Begins at the top and takes the lowest bottom edge: on a screen 1920 high, pills ending at
    // 1800 and a corner button at 1780 give 1800, or 1780 with the corner.
    float edge = Screen::Size().y;
    if (!WindowMgr::IsOpen<TopDataWindow>()) return edge;
    const TopDataWindow& bar = Instance();
    std::vector<Handle<Node>> parts{bar.coinPill, bar.diamondPill};
    for (const Handle<Button>& corner : {bar.btnSetting, bar.btnClose}) {
        // The two corner buttons take turns, so a hidden one is left out.
        if (withCorner && corner->node().ActiveInTree()) parts.emplace_back(corner->node());
    }
    for (const Handle<Node>& part : parts) {
        // A part without a screen rectangle doesn't count.
        if (const std::optional<Rect> box = Interface::ScreenRect(*part)) edge = std::min(edge, box->min.y);
    }
    return edge;
}

void TopDataWindow::InitCtrl() {
    const Node& up = At("Root/up");
    coinPill = up.At("BG/Coin");
    diamondPill = up.At("BG/Diamond");
    txtCurrency = up.Get<Label>("BG/Coin/Text");
    txtDiamond = up.Get<Label>("BG/Diamond/Text");
    imgCoin = up.At("BG/Coin/imgIcon");
    imgDiamond = up.At("BG/Diamond/imgIcon");
    btnAddMoney = up.Get<Button>("BG/Coin/BtnAdd");
    btnAddDiamond = up.Get<Button>("BG/Diamond/BtnAdd");
    btnClose = up.Get<Button>("btnClose");
    btnSetting = up.Get<Button>("btnSetting");
    animFarmMask = up.Get<Animator>("FarmMask");
    imgClickMask = up.At("imgClickMask");
    // One clip length times both the closing and the opening.
    animMaskTime = animFarmMask->ClipLength("FarmMaskUI_appear");
}

void TopDataWindow::InitMsg() {
    Listen(*btnSetting, &TopDataWindow::OnSettingClick);
    Listen(*btnClose, &TopDataWindow::OnCloseClick);
    Listen(*btnAddMoney, [] { OnAddClick(ShopPageType::TimeWarp); });
    Listen(*btnAddDiamond, [] { OnAddClick(ShopPageType::None); });

    Listen<SendType::GoldChange>(&TopDataWindow::RefreshCurrency);
    Listen<SendType::DiamondChange>(&TopDataWindow::RefreshCurrency);
    Listen<SendType::ShowTopClose>(&TopDataWindow::ShowTopClose);
    Listen<SendType::ShowFlyCoin>(&TopDataWindow::ShowFlyCoin);
    Listen<SendType::ShowFarm>(&TopDataWindow::OnShowFarm);
}

void TopDataWindow::RefreshCurrency() {
    txtCurrency->SetText(AcNumMgr::ACNum(CurrencyMgr::Instance().Gold()));
    txtDiamond->SetText(AcNumMgr::ACNum(CurrencyMgr::Instance().Diamond()));
}

void TopDataWindow::ShowFlyCoin(CurrencyType type, Vec3 start, int count) {
    const bool diamonds = type == CurrencyType::Diamond;
    // Stays at zero for a currency that is neither diamonds nor cash.
    Vec3 target(0);
    if (diamonds) target = imgDiamond->Position();
    if (type == CurrencyType::Cash) target = imgCoin->Position();
    GainCoinCtrl::Instance().ShowFlyEffect(0, start, target, count, diamonds ? "diamond_11" : "coin_02");
}

void TopDataWindow::ShowTopClose(std::string windowName) {
    closeWindowName = std::move(windowName);
    ShowCloseBtn(!closeWindowName.empty());
}

void TopDataWindow::OnShowFarm(bool show) {
    isFarm = show;
    ShowCloseBtn(show);
}

void TopDataWindow::ShowCloseBtn(bool show) {
    btnClose->SetActive(show);
    btnSetting->SetActive(!show);
}

Routine TopDataWindow::DelayShowFarm(bool show) {
    // Waits until the doors are shut, so that the change happens out of sight.
    co_await Seconds(animMaskTime);
    // The doors have to open again even if a scene fails to switch.
    Guarded([show] {
        Send::SendMsg<SendType::ShowFarm>(show);
        if (show && FarmMgr::IsNewFarmJsonEnable()) WindowMgr::OpenWindow<FarmWindow>();  // it closes itself
    });
    animFarmMask->SetTrigger("Open");
    // The click mask stays up until the doors have finished opening.
    co_await Seconds(animMaskTime);
    imgClickMask->SetActive(false);
}

void TopDataWindow::OnSettingClick() {
    SoundMgr::PlaySound("click");
    WindowMgr::OpenWindow<SettingWindow>();
}

void TopDataWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    // A window that asked for the button goes first; after it come the two minigames, which are
    // left through their own managers, and last the farm itself.
    if (!closeWindowName.empty()) {
        // The name is taken out before the window closes, so a name that arrives during the
        // closing isn't wiped.
        const std::string name = std::exchange(closeWindowName, {});
        WindowMgr::CloseWindow(name);
        if (name == "ShopWindow") ZTAdMgr::Instance().ShowBannerAD();
        // On the farm the button stays, as the way back to the factory.
        ShowCloseBtn(isFarm);
    } else if (isFarm && BattleMgr::Instance().state == BattleState::GoldEggFactory) {
        GoldEggFactory::GoldEggFactoryMgr::Instance().StartGame(false);
    } else if (isFarm && BattleMgr::Instance().state == BattleState::EggShot) {
        EggShot::EggShotMgr::Instance().StartGame(false);
    } else if (isFarm) {
        ShowFarm(false);
    }
}
