/*
 * Keeps the picture of one floor in step with its FloorInfo. Init comes first: it looks up the
 * nodes once, then fills them from the model each time the view is used again. A floor just
 * unlocked stays hidden until the camera arrives, then builds its line and pops up its animal, in
 * steps that belong to `unlocking`. Products move through ProductProgress, and RecycleProduct
 * hands them on to the FactoryView. ResetAll calls off whatever is running, clears the floor and
 * gives its node back to the pool.
 */
#include "factory_scene/floors/floor_view.h"

#include "economy/cards/floor_card_info.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/model/model.h"
#include "engine/render/sprite_renderer.h"
#include "factory_scene/boards/floor_ui.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/effects/fx_earn_proxy.h"
#include "factory_scene/effects/new_chicken_window.h"
#include "factory_scene/factory_ctrl.h"
#include "factory_scene/factory_view.h"
#include "factory_scene/floors/mgr_skill_fx_proxy.h"
#include "framework/core/send.h"
#include "framework/flow/game_state_mgr.h"
#include "framework/pool/object_pool.h"
#include "framework/time/time_delay_ctrl.h"
#include "framework/tools/tool_mgr.h"
#include "framework/tools/util.h"

namespace {

constexpr std::string_view beltPath = "eggLineUpgrade/Dummy001/eggLine 1";
constexpr float animalSpeed = 1.2f;
constexpr int busyLv = 15;          // from here on the animal has no time to eat
constexpr int celebrationTime = 2;  // seconds
constexpr float animalDelay = 0.25f, animalBounceTime = 1;
constexpr float fxTime = 1;
constexpr float earnScatter = 0.25f;
constexpr float earnJoinTime = 1.2f;  // seconds that a pop-up shows: a line has one amount on screen at a time

// An empty name means no badge, and RefreshRarity then hides the sprite.
std::string_view BadgeSprite(RandomEggRare rare) {
    switch (rare) {
        case RandomEggRare::Rare: return "Grade_03@2x";
        case RandomEggRare::Epic: return "Grade_02@2x";
        case RandomEggRare::Legendary: return "Grade_01@2x";
        default: return {};
    }
}

}  // namespace

void FloorView::Init(FactoryView& view, FloorInfo& info, bool init) {
    factoryView = view;
    floorInfo = &info;
    floorID = tower::Slot(info.FloorID());
    // Has to be set before Bind, which picks the build-up clip by the kind of animal.
    productViewType = view.factoryInfo->refMap->AnimalType;
    productID = info.GetProductID();
    // Starting from the present level keeps PlayUpgradeFx from playing for upgrades made before
    // the view was shown.
    curLv = info.Lv();
    isStepUp = false;
    if (!floorUI) Bind();

    animFloor->SetEnabled(!init);
    // For a new floor the animator is on but held at speed 0 until PlayUnlockAnim sets it going.
    animFloor->speed = init ? 1 : 0;
    psProductSpeed->Init();
    psConveyorSpeed->Init();
    floorUI->InitCtrl(*this);
    // Settles the step model quietly. The Refresh inside RefreshAnimal then finds it unchanged and
    // does not celebrate.
    ShowStepModel(true);
    RefreshAnimal(init, false);
    RefreshConveyorSkin();
    SetActive(init);
    if (init) return;

    unlocking = std::make_unique<Tracked>();
    // `show` dies with `unlocking`, so the camera's arrival does nothing after a ResetAll.
    // Checking the view itself would not do, since it goes back to the pool rather than away.
    CameraCtrl::Instance().SetCameraToFloor(info.FloorID(), [this, show = Owner(*unlocking)] {
        if (show.Alive()) PlayUnlockAnim(true);
    });
}

void FloorView::Bind() {
    Node& road = At("road");
    animFloor = road.Get<Animator>();
    const bool laysEggs = productViewType == AnimalType::Chicken;
    unlockAnimTime = ToolMgr::GetAnimatorClipTime(*animFloor, laysEggs ? "eggLineBirth" : "milkLineBirth");
    floorUI = road.At("productLineUI").GetOrAdd<FloorUI>();
    // The order of the children matters: the first one with "level" in its name is the model of
    // step 1, the next of step 2.
    for (const auto& child : road.Children()) {
        if (!Contains(child->name, "level")) continue;
        stepModelList.push_back(child);
        conveyorMrList.emplace_back(child->Get<Model>(beltPath));
    }

    animalPoint = At("ChickenPoint");
    animEarn = At("coinCount");
    animEarn->SetActive(false);
    startPoint = At("StartPoint");
    targetPoint = At("TargetPoint");
    psProductSpeed = At("FxProductSpeed").GetOrAdd<MgrSkillFxProxy>();
    psConveyorSpeed = At("FxConveyorSpeed").GetOrAdd<MgrSkillFxProxy>();
    srRare = Get<SpriteRenderer>("Grade/Square");
}

void FloorView::Refresh(bool init) {
    floorUI->RefreshData();
    floorUI->RefreshUI();
    if (animAnimal) {
        animAnimal->speed = animalSpeed;
        // The animal eats up to level 14 and stops at 15.
        animAnimal->SetBool("Eating", floorInfo->Lv() < busyLv);
    }
    // Comes before the belt speed, because a new step brings in another model with its own
    // animator.
    ShowStepModel(init);
    if (curStepModel) curStepModel->Get<Animator>(beltPath).speed = floorInfo->GetConveyorSpeed();
    // A multiplier of 1 means that no skill is at work, so the effect is hidden.
    psProductSpeed->Show(floorInfo->mgrProduceSpeedMul != 1);
    psConveyorSpeed->Show(floorInfo->mgrConveyorSpeedMul != 1);
}

void FloorView::Produce() {
    if (animAnimal) animAnimal->SetTrigger("Birth");
}

void FloorView::HideAll() {
    // This list holds the waiting pop-ups as well as those in use, so `fxWaitUsePool` only needs
    // clearing; recycling from it too would return them twice.
    for (const auto& fx : std::exchange(fxEarnPool, {})) fx->Recycle();
    fxWaitUsePool.clear();
    lastEarn = {};

    // The random egg may be still only asked for, or already lying on one of the products; both
    // count as dropped.
    bool dropsRandomEgg = std::exchange(canSpawnRandomEgg, false);
    for (auto& [index, product] : productDic) {
        dropsRandomEgg = dropsRandomEgg || product.isRandomEgg;
        product.HideAll();
    }
    // No other egg comes while the model believes that this one is on its way.
    if (dropsRandomEgg) RandomEggMgr::Instance().ResetRandomEggTime(RandomEggMgr::retryTime);
}

void FloorView::ResetAll() {
    unlocking.reset();
    // The step that would have lifted the mask has just been called off with `unlocking`.
    SetTouchMask(false);
    Tween::KillAll(animalPoint);
    // A bounce cut short leaves the animal too small, and Init does not set the scale again.
    animalPoint->SetLocalScale(1);
    StopLineAnim();
    floorUI->HideFinger();
    HideAll();
    RecycleAnimal();
    ObjectPool::Recycle(node());
}

// Swaps the animal if the breed has changed, or fetches one if there is none, then refreshes
// everything that depends on it. The pool may have none to give, so `animal` can stay empty.
void FloorView::RefreshAnimal(bool init, bool change) {
    const int newID = floorInfo->GetProductID();
    if (std::exchange(productID, newID) != newID) RecycleAnimal();
    if (!animal) {
        const std::string kind(EnumName(productViewType));
        animal = ObjectPool::Get(kind, Format("{0}_{1}", kind, productID), animalPoint->At("lean/pose"));
        if (animal) BindAnimal();
    }
    // Comes before Refresh, which sets the speed and "Eating" on the rewound animator.
    if (animAnimal) animAnimal->Rebind();
    // With `init` false the animal stays hidden until ShowAnimal brings it in.
    animalPoint->SetActive(init);

    if (change && animal) {
        Celebrate();
        if (const auto fx = ObjectPool::Get("Particle", "FX_Change", *animal)) {
            TimeDelayCtrl::AddDelay(fxTime, fx, [fx] { ObjectPool::Recycle(*fx); });
        }
    }
    RefreshRarity();
    Refresh(init);
}

void FloorView::BindAnimal() {
    const Node& model = animal->Child(0);
    // Can be empty, which is why the other methods test `animAnimal` before they use it.
    animAnimal = model.Child(0).TryGet<Animator>();
    if (productViewType != AnimalType::Cow) return;
    model.At("char").SetActive(true);
    model.At("shadow/shadowSprite").SetActive(false);
}

void FloorView::RecycleAnimal() {
    if (!animal) return;
    // The subclass gets its turn while the animal is still here, so that it can put it in order
    // for the pool.
    UnbindAnimal();
    ObjectPool::Recycle(*animal);
    animal = nullptr;
    animAnimal = nullptr;
}

void FloorView::RefreshRarity() const {
    // A card counts only if it adds profit: a factor of 1 shows no badge, 1.5 does if the breed's
    // rarity has one.
    const bool hasEggCard = floorInfo->cardInfo && floorInfo->cardInfo->FloorCardExtraProfit() > 1;
    const std::string_view sprite =
        hasEggCard ? BadgeSprite(RandomEggMgr::Instance().GetRareWithID(productViewType, productID)) : "";
    srRare->SetActive(!sprite.empty());
    if (!sprite.empty()) Util::SetSprite(*srRare, sprite);
}

// Shows the model of the current step and hides the others; step 3 is stepModelList[2]. Only a
// change of step above level 1, outside of `isInit`, stops production for the jump and marks the
// next upgrade effect as the grand one.
void FloorView::ShowStepModel(bool isInit) {
    const int step = FactoryMgr::GetStepLv(floorInfo->Lv());
    for (int i = 1; i <= std::ssize(stepModelList); ++i) {
        const Handle<Node>& model = stepModelList[i - 1];
        model->SetActive(i == step);
        if (i != step || model == curStepModel) continue;
        curStepModel = model;
        if (isInit || floorInfo->Lv() < 2) continue;
        isStepUp = true;
        Celebrate();
    }
}

void FloorView::Celebrate() const {
    floorInfo->StopProduct(celebrationTime);
    if (animAnimal) animAnimal->SetTrigger("Jump");
}

void FloorView::RefreshConveyorSkin() {
    for (const auto& belt : conveyorMrList) belt->SetMaterial(factoryView->GetConveyorMaterial(3));
}

void FloorView::PlayUnlockAnim(bool showNew) {
    // A new owner drops the steps still pending from an earlier show.
    unlocking = std::make_unique<Tracked>();
    SetTouchMask(true);
    SetActive(true);
    animalPoint->SetActive(false);
    animFloor->speed = 1;
    animFloor->SetEnabled(true);
    animFloor->Rebind();
    // With a clip of 1.5 seconds the animal comes after 1.75.
    TimeDelayCtrl::AddDelay(unlockAnimTime + animalDelay, *unlocking, [this, showNew] { ShowAnimal(showNew); });
}

// Rewinding a disabled animator leaves every piece in its place, even if the clip never got to its end.
void FloorView::StopLineAnim() const {
    animFloor->SetEnabled(false);
    animFloor->Rebind();
}

void FloorView::ShowAnimal(bool showNew) {
    StopLineAnim();
    // Shrunk before it is switched on, so that it does not flash up at full size.
    animalPoint->SetLocalScale(0);
    animalPoint->SetActive(true);
    PlayFx("FX_Change", animalPoint->Position());
    Tween::Scale(*animalPoint, 1, animalBounceTime).SetEase(Ease::OutBounce).OnComplete(*unlocking, [this, showNew] {
        if (showNew && GameStateMgr::Instance().curState != GameState::Loading) {
            NewChickenWindow::ShowWindow(productViewType, productID, floorInfo);
        }
        // The mask is lifted whether or not the window was shown.
        SetTouchMask(false);
    });
    Refresh(false);
}

void FloorView::SetTouchMask(bool show) {
    // Showing is always sent, but hiding only if this floor had put the mask up. Resetting an idle
    // floor thus leaves a mask raised by another floor alone.
    if (std::exchange(masksTouches, show) || show) Send::SendMsg<SendType::ShowTouchMask>(show);
}

void FloorView::PlayUpgradeFx() {
    // The exchange stores the new level even when nothing plays, so each level is handled once.
    // The second test already sees the new value: reaching level 2 plays the effect, level 1 does
    // not.
    if (std::exchange(curLv, floorInfo->Lv()) == floorInfo->Lv() || curLv < 2) return;
    const bool grand = std::exchange(isStepUp, false);
    PlayFx(grand ? "fx_ProductUpgradeStar" : "fx_ProductUpgrade", animalPoint->Position() + Vec3(0, 1, 0));
}

void FloorView::PlayFx(std::string_view fxName, Vec3 position) const {
    if (node().ActiveInTree()) ObjectPool::PlayFx(fxName, fxTime, position);
}

void FloorView::ShowEarn(double gain) {
    // Amounts that come while the factories change are not shown at all.
    if (FactoryCtrl::Instance().inChange) return;
    // An amount that comes before the last one has risen clear of it joins it, rather than piling on top.
    if (lastEarn && lastEarn->node().ActiveInTree() && lastEarn->Age() < earnJoinTime) {
        // An amount 0.5 seconds after the last is added to it; one that comes after 1.3 seconds
        // gets a pop-up of its own.
        lastEarn->Add(gain);
        return;
    }
    if (const auto fx = GetFxEarn()) {
        fx->Use(gain, floorInfo->mgrPirceMul != 1);
        lastEarn = fx;
    }
}

// Takes the pop-up that has waited longest, or makes one if none waits. Only a new one is placed
// and given its callback, and it stays in `fxEarnPool` until HideAll.
Handle<FxEarnProxy> FloorView::GetFxEarn() {
    if (!fxWaitUsePool.empty()) {
        Handle<FxEarnProxy> fx = fxWaitUsePool.front();
        fxWaitUsePool.erase(fxWaitUsePool.begin());
        return fx;
    }
    // Under the floor, so that one made during a slide is not left behind.
    const Handle<Node> popUp = ObjectPool::Get("Particle", "coinCount", node());
    if (!popUp) return {};
    popUp->SetPosition(animEarn->Position() + Vec3(Random::Range(-earnScatter, earnScatter), 0, 0));
    auto& fx = popUp->GetOrAdd<FxEarnProxy>();
    fx.Init([this](FxEarnProxy& finished) { RecycleFxEarn(finished); }, 1);
    return fxEarnPool.emplace_back(fx);
}

void FloorView::RecycleFxEarn(FxEarnProxy& fx) {
    fxWaitUsePool.emplace_back(fx);
}

void FloorView::ProductProgress(int index, float progress, bool isBigProduct) {
    if (!animal) return;
    ProductView& product = GetProductView(index);
    // Progress 0 marks the start of a product. The first product to start after SpawnRandomEgg
    // becomes the random egg, and the request is used up with it.
    if (progress == 0) {
        Produce();
        if (std::exchange(canSpawnRandomEgg, false)) {
            product.HideAll();
            product.SetRandomEgg();
        }
    }
    product.SetProgress(productID, progress, isBigProduct);
}

ProductView& FloorView::GetProductView(int index) {
    // Builds a view only for a new index. References into a std::map stay valid when others are
    // added.
    return productDic.try_emplace(index, index, *this).first->second;
}

// Progress 0 is the start of the line, 0.5 halfway and 1 its end. The ends are read anew on each
// call, so the path follows a sliding floor.
Vec3 FloorView::GetPathPos(float progress) const {
    return Lerp(startPoint->Position(), targetPoint->Position(), progress);
}

void FloorView::RecycleProduct(const std::string& name, Vec3 position, bool isBigProduct, bool isRandomEgg) const {
    factoryView->RecycleProduct(name, position, isBigProduct, isRandomEgg);
}

void FloorView::RefreshUI() const {
    floorUI->RefreshUI();
}

void FloorView::RefreshMgrCard() const {
    floorUI->RefreshMgrCard();
}

void FloorView::RefreshMgrCardFinger(bool show) const {
    floorUI->RefreshMgrCardFinger(show);
}

void FloorView::RefreshUpgradeFinger() const {
    floorUI->RefreshUpgradeFinger();
}
