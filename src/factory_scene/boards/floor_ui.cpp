/*
 * Keeps the board of one open floor in step with its data and passes its buttons on to the
 * economy. InitCtrl ties the board to a floor and must come first; until then RefreshUI and
 * RefreshData return at once. RefreshUI covers only what depends on affordability, RefreshData the
 * level, income, price and prestige, and RefreshMgrCard the manager's slot. One tutorial finger is
 * shared by the upgrade button and the manager's slot.
 */
#include "factory_scene/boards/floor_ui.h"

#include "economy/factories/factory_mgr.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/boards/card_portrait.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/floors/floor_view.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/lang_proxy.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/factory/reset_floor_window.h"
#include "windows/managers/manager_assign_window.h"

namespace {

constexpr Color affordableColor = palette::blue, unaffordableColor = palette::sea;
constexpr Vec3 upgradeFingerPosition{-50, 0, 0}, cardFingerAngles{0, 0, -60};
constexpr float fingerLift = 0.4f;  // scene units towards the camera

bool Dragged() {
    return CameraCtrl::Instance().Dragged();
}

}  // namespace

// Can be called again to show another floor: the controls are bound once, but the remembered texts
// are reset so that RefreshData writes them anew. The data itself waits for that call.
void FloorUI::InitCtrl(FloorView& view) {
    floorView = view;
    if (!std::exchange(hasInit, true)) Bind();
    curLv = 0;
    isMax = false;
    RefreshUI();
    RefreshMgrCard();
}

// Must run once per board, as a second run would add the stars and skill icons to their lists
// again.
void FloorUI::Bind() {
    txtLv = Get<Label>("Canvas/level");
    imgMedal = Get<Image>("Canvas/level/IconMedal");
    txtIncome = Get<Label>("Canvas/TextEfficiency");
    fillBG = At("Canvas/fillBg");
    imgFill = fillBG->Get<Image>("fill");
    starParent = At("Canvas/stars");
    // Keeps the child of each place, so ShowStar switches the star and leaves its place in the
    // row.
    for (const auto& place : starParent->Children()) starList.emplace_back(place->Child(0));

    btnUpgrade = Get<Button>("Canvas/btnUpgrade");
    imgBtn = btnUpgrade->Get<Image>("bg");
    txtCost = btnUpgrade->Get<Label>("bg/Text");
    psCoin = btnUpgrade->Get<ParticleSystem>("FX_getCoin2/getcash");
    btnReset = Get<Button>("Canvas/btnReset");

    btnMgrCard = Get<Button>("Canvas/ManagerCard");
    imgMgrCardUnactive = btnMgrCard->Get<Image>("iconCharUnactive");
    imgMgrCardIconBG = btnMgrCard->Get<Image>("iconChar");
    for (const auto& icon : btnMgrCard->At("skills").Children()) mgrSkillIcons.emplace_back(icon->Get<Image>());

    Util::AddListener(*btnUpgrade, this, &FloorUI::OnUpgradeClick, false);
    Util::AddListener(Get<Button>("Canvas/btnAcc"), this, &FloorUI::OnAccClick, false);
    Util::AddListener(*btnReset, this, &FloorUI::OnResetClick);
    Util::AddListener(*btnMgrCard, this, &FloorUI::OnMgrCardClick);
}

// Needs the view that InitCtrl sets; there is no null check here.
FloorInfo& FloorUI::Floor() const {
    return *floorView->floorInfo;
}

bool FloorUI::CanBuyLevel() const {
    return Floor().Lv() < FactoryInfo::maxFloorLv && Floor().CanUpgrade();
}

void FloorUI::RefreshUI() {
    // OnEnable can come before InitCtrl, when no control is bound yet.
    if (!hasInit) return;
    const bool canBuy = CanBuyLevel();
    imgBtn->color = canBuy ? affordableColor : unaffordableColor;
    imgBtn->At("cover").SetActive(!canBuy);
    btnUpgrade->At("arrow").SetActive(canBuy);
}

void FloorUI::RefreshData() {
    if (!hasInit) return;
    const FloorInfo& floor = Floor();
    const int lv = floor.Lv();
    txtIncome->SetText(Format("{0}/s", AcNumMgr::ACNum(floor.GetSecondIncome())));
    // Stores the new level and compares it with the old one in one step, so the text is rewritten
    // only on a change.
    if (std::exchange(curLv, lv) != lv) Util::SetText(txtLv, "LV {0}", lv);

    const bool atCap = lv >= FactoryInfo::maxFloorLv;
    if (!atCap) {
        txtCost->node().GetOrAdd<LangProxy>().SetData("");  // or a change of language would bring "Max" back
        txtCost->SetText(AcNumMgr::ACNum(floor.GetUpgradeCost()));
    } else if (!isMax) {
        Util::SetText(txtCost, "Max");
    }
    isMax = atCap;
    btnUpgrade->At("bg/icon").SetActive(!atCap);

    int preLv = 0, nextLv = 0;
    ShowStar(FactoryMgr::GetStepLv(lv, preLv, nextLv));
    // Both ends count, so the first level of a step already shows some progress. With preLv 10,
    // nextLv 25 and lv 17 the bar stands at 8 / 16, or 0.5. Equal bounds mean a full bar, where
    // the division could exceed 1.
    imgFill->fill = preLv == nextLv ? 1 : static_cast<float>(lv - preLv + 1) / static_cast<float>(nextLv - preLv + 1);

    // At the level cap, a floor that can still gain prestige swaps its stars, bar and upgrade
    // button for the reset button. With prestige at its maximum the usual controls stay and read
    // "Max".
    const bool offersPrestige = floor.CanShowPrestige() && atCap && !floor.IsPrestigeMax();
    starParent->SetActive(!offersPrestige);
    fillBG->SetActive(!offersPrestige);
    btnUpgrade->SetActive(!offersPrestige);
    btnReset->SetActive(offersPrestige);

    const bool hasMedal = floor.PrestigeLv() > 0 && floor.CanShowPrestige();
    imgMedal->SetActive(hasMedal);
    if (hasMedal) Util::SetSprite(*imgMedal, Format("ranking{0}", floor.PrestigeLv()));
}

void FloorUI::ShowStar(int count) const {
    // Lights stars from the left of the list: a count of 2 turns on entries 0 and 1 and turns off
    // the rest.
    for (int i = 0; i < std::ssize(starList); ++i) starList[i]->SetActive(i < count);
}

void FloorUI::RefreshMgrCard() {
    btnMgrCard->SetActive(ManagerCardMgr::IsEnable());
    if (!ManagerCardMgr::IsEnable()) return;

    const ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(Floor().MgrCardID());
    imgMgrCardUnactive->SetActive(!card);
    imgMgrCardIconBG->SetActive(card);
    if (card) ShowCardPortrait(*imgMgrCardIconBG, *card);
    btnMgrCard->At("skills").SetActive(card && !card->skillList.empty());
    // Runs over the icons rather than the skills, so icons left from a card with more skills are
    // switched off. Skills beyond the last icon aren't shown.
    for (std::size_t i = 0; i < mgrSkillIcons.size(); ++i) {
        const bool hasSkill = card && i < card->skillList.size();
        mgrSkillIcons[i]->SetActive(hasSkill);
        if (hasSkill) Util::SetSprite(*mgrSkillIcons[i], card->skillList[i]->IconStr, "UI/skillIcon");
    }
}

void FloorUI::OnUpgradeClick() {
    // Affordability is asked again at the press, since the button's colour dates from the last
    // refresh.
    if (!floorView || Dragged() || !CanBuyLevel()) return;
    SoundMgr::PlaySound("cost");
    Floor().Upgrade();
    psCoin->Play();
    RefreshUI();
    SettingsMgr::Vibrate(HapticType::LightImpact);
    // Buying dismisses only the finger that pointed at this button; one on the manager's slot
    // stays.
    if (curGuideType == FeaturesType::FloorUpgrade) HideFinger();
}

void FloorUI::OnResetClick() {
    if (Dragged()) return;
    ResetFloorWindow::OpenWindow(&Floor());
}

void FloorUI::OnMgrCardClick() {
    if (Dragged()) return;
    SoundMgr::PlaySound("click");
    ManagerAssignWindow::OpenWindow(*floorView);
    // The finger on the slot is marked None, so the test is for not being the upgrade finger. With
    // no finger at all, HideFinger has nothing to recycle.
    if (curGuideType != FeaturesType::FloorUpgrade) HideFinger();
}

void FloorUI::OnAccClick() {
    if (Dragged()) return;
    Floor().Acc();
    Get<ParticleSystem>("Canvas/btnAcc/sparks").Play();
}

void FloorUI::RefreshUpgradeFinger() {
    curGuideType = FeaturesType::FloorUpgrade;
    SetFinger(btnUpgrade->node(), upgradeFingerPosition, Vec3(0));
}

void FloorUI::RefreshMgrCardFinger(bool show) {
    if (!show) return HideFinger();
    curGuideType = FeaturesType::None;
    SetFinger(btnMgrCard->node(), imgMgrCardUnactive->node().LocalPosition(), cardFingerAngles);
}

void FloorUI::SetFinger(Node& parent, Vec3 position, Vec3 angles) {
    // An existing finger is moved instead of taking a second from the pool, so a new hint replaces
    // the old one.
    if (!guideFinger) guideFinger = ObjectPool::Get("Click");
    if (!guideFinger) return;
    // The parent goes first, because the position, angles and scale that follow are relative to
    // it.
    guideFinger->SetParent(parent);
    guideFinger->SetLocalPosition(position);
    guideFinger->SetLocalEuler(angles);
    guideFinger->SetLocalScale(1);
    const Vec3 towardsCamera = Normalized(CameraCtrl::Instance().node().Position() - guideFinger->Position());
    // Lifts the finger in world space towards the camera. The local position was set afresh above,
    // so repeated calls don't add up the lift.
    guideFinger->SetPosition(guideFinger->Position() + towardsCamera * fingerLift);
}

void FloorUI::HideFinger() {
    curGuideType = FeaturesType::None;
    if (guideFinger) ObjectPool::Recycle(*guideFinger, false);
    // Let go after recycling, so the next SetFinger asks the pool again instead of moving a
    // returned object.
    guideFinger = nullptr;
}
