/*
 * Shows one line from its FloorInfo: the chicken model, the level badge, the income label, the
 * eggs on their way and the coin popups. RefreshAnimal brings the model in step with the data,
 * while a drag lifts the chicken and then either resets it or gives the floor a new id. Eggs are
 * drawn by progress from 0 to 1 and handed to the factory at the end. Models, popups and the floor
 * node itself come from pools, so Reset has to give them back.
 */
#include "events/merge/scene/floor_view.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "events/merge/merge_game_mgr.h"
#include "events/merge/scene/camera_view.h"
#include "events/merge/scene/factory_view.h"
#include "events/merge/scene/merge_game_ctrl.h"
#include "events/shared/event_scene.h"
#include "factory_scene/effects/fx_earn_proxy.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/ac_num_mgr.h"

namespace MergeGame {

namespace {
constexpr std::string_view birthClip = "eggLineBirth";
constexpr float birthMargin = 0.25f, labelTime = 0.25f, popTime = 0.5f, fxTime = 1;  // seconds
constexpr Vec3 fxOffset{0, 1, 0};
constexpr float eatingSpeed = 1.2f;
constexpr float earnScatter = 0.25f;
constexpr int mergeIcons = 5;
}  // namespace

void FloorView::OnCreate() {
    animFloor = Get<Animator>("road");
    animalPoint = At("ChickenPoint");
    animEarn = At("coinCount");
    // Only its place is used, as the point where ShowEarn puts its popups.
    animEarn->SetActive(false);
    startPoint = At("StartPoint");
    targetPoint = At("TargetPoint");
    floorUITr = At("road/MergeLineUI");
    txtSecondIncome = floorUITr->Get<Label>("Canvas/Bg/TextEfficiency");
    gradeTr = At("Grade");
    txtGrade = gradeTr->FindBelow<Label>();
}

void FloorView::Init(FactoryView& factory, FloorInfo& info, bool init) {
    factoryView = factory;
    floorInfo = &info;
    animFloor->SetEnabled(!init);
    if (!init) {
        animFloor->Play(birthClip);
        // The animator is needed just for the build-up, so it is switched off a quarter second
        // after the clip ends.
        Invoke(animFloor->ClipLength(birthClip) + birthMargin, [this] { animFloor->SetEnabled(false); });
    }
    RefreshAnimal(init, true);
}

void FloorView::RefreshAnimal(bool init, bool showFx) {
    // Relies on ReturnAnimal leaving animalTr empty, since the new model is taken only when there
    // is none.
    if (animalID != floorInfo->AnimalID()) event_scene::ReturnAnimal(animalTr);
    animalID = floorInfo->AnimalID();
    gradeTr->SetActive(animalID > 0);
    txtGrade->SetText(NumberText(floorInfo->animalLv));
    // Tests the model as well as the id: a floor reused from the pool may still hold the same
    // animalID but has no model after Reset.
    if (animalID > 0 && !animalTr) {
        animalTr =
            event_scene::TakeAnimal("Chicken", event_scene::ModelName(AnimalType::Chicken, animalID), *animalPoint);
        if (!init && showFx) ShowAnimalFx(false);
    }
    Refresh();
}

void FloorView::Refresh() {
    RefreshUI();
    if (!animalTr) return;
    Animator& animAnimal = event_scene::AnimatorOf(*animalTr);
    animAnimal.speed = eatingSpeed;
    animAnimal.SetBool("Eating", true);
}

void FloorView::RefreshUI() {
    const bool earns = floorInfo->secondIncome > 0;
    txtSecondIncome->SetText(AcNumMgr::ACNum(floorInfo->secondIncome) + "/s");
    // The text is always renewed, but the label grows or shrinks only when income starts or stops.
    // From 5/s to 8/s nothing moves; from 0 to 5/s it grows from nothing.
    if (std::exchange(incomeShown, earns) == earns) return;
    incomeTween.Kill();
    floorUITr->SetActive(true);
    floorUITr->SetLocalScale(earns ? 0.f : 1.f);
    incomeTween = Tween::Scale(*floorUITr, earns ? 1.f : 0.f, labelTime);
    // Hides the label only after it has shrunk, since an inactive one would vanish at once.
    incomeTween.OnComplete(this, [this] { floorUITr->SetActive(incomeShown); });
}

void FloorView::ProductProgress(int index, int productID, float progress) {
    // Progress 0 marks a fresh egg, so the chicken plays its laying animation then.
    if (progress == 0 && animalTr) event_scene::AnimatorOf(*animalTr).SetTrigger("Birth");
    // The view is made the first time an index is seen and used again for later eggs with that
    // index.
    spawnProductDic.try_emplace(index, index, *this).first->second.SetProgress(productID, progress);
}

Vec3 FloorView::GetPathPos(float progress) const {
    return Lerp(startPoint->Position(), targetPoint->Position(), progress);
}

void FloorView::RecycleProduct(Node& go, double gain) {
    factoryView->ProductFinish(go);
    if (gain > 0) ShowEarn(gain);
}

Handle<Node> FloorView::SelectAnimal(int& id) {
    id = floorInfo->LiftAnimal();
    if (animalTr) event_scene::AnimatorOf(*animalTr).SetBool("Catch", true);
    return animalTr;
}

void FloorView::ResetCard(int id) {
    floorInfo->PutAnimalBack(id);
    if (!animalTr) return;
    // The drag moved the model freely; local zero is its place on ChickenPoint.
    animalTr->SetLocalPosition(Vec3(0));
    event_scene::AnimatorOf(*animalTr).SetBool("Catch", false);
}

void FloorView::ChangeNewAnimal(int id, bool isMerge) {
    // Read before the floor changes, so the merge is measured against the old record. If the best
    // id is 5, making a 4 sends coins flying, while making a 6 does not.
    const int bestID = MergeGameMgr::Instance().GetAnimalID(floorInfo->factoryInfo.AnimalLv());
    floorInfo->SetAnimal(id, false);
    if (!isMerge) return;
    if (id <= bestID) {
        const Vec3 start = MergeGameCtrl::Instance().cameraView->WorldToUI(AnimalPosition());
        Send::SendMsg<SendType::MGShowFlyCoin>(start, mergeIcons);
    }
    ShowAnimalFx(true);
}

void FloorView::HideAll() {
    for (auto& [index, view] : spawnProductDic) view.HideAll();
    // fxEarnPool holds the waiting popups as well as the busy ones, so this recycles each popup
    // once. Both lists are then cleared, or ShowEarn could take one that is back in the pool.
    for (const auto& popup : fxEarnPool) popup->Recycle();
    fxEarnPool.clear();
    fxWaitUsePool.clear();
}

void FloorView::Reset() {
    HideAll();
    event_scene::ReturnAnimal(animalTr);
    ObjectPool::Recycle(node());
}

void FloorView::ShowAnimalFx(bool isMerge) {
    if (!animalTr) return;
    animalTween.Kill();
    animalTr->SetLocalScale(0);
    animalTween = Tween::Scale(*animalTr, 1, popTime).SetEase(Ease::OutBounce);
    event_scene::PlayFx(isMerge ? "Fx_merge" : "Fx_mergeNew", *animalPoint, fxTime, fxOffset);
}

void FloorView::ShowEarn(double gain) {
    if (fxWaitUsePool.empty()) {
        const Handle<Node> made = ObjectPool::Get("Particle", "coinCount", node());
        if (!made) return;
        // A new popup enters both lists and is taken from the waiting one just below.
        fxWaitUsePool.push_back(fxEarnPool.emplace_back(made->GetOrAdd<FxEarnProxy>()));
    }
    FxEarnProxy& popup = *fxWaitUsePool.back();
    fxWaitUsePool.pop_back();
    popup.node().SetPosition(animEarn->Position() + Vec3(Random::Range(-earnScatter, earnScatter), 0, 0));
    // Puts the popup back on the waiting list when it has finished, so a few serve many payouts.
    popup.Init([this](FxEarnProxy& finished) { fxWaitUsePool.emplace_back(finished); });
    popup.Use(gain, false);
}

}  // namespace MergeGame
