/*
 * Shows one floor from its GoldEggFloorInfo. Two eggs take turns: Produce borrows one for the hop
 * from the chicken to the line, and the model's first progress message then brings up another,
 * held in spawnProductDic, which travels along it. canSpawn links them: the hop clears it and
 * progress 0 sets it again. SetDate must have given the floor before progress arrives, since the
 * product views look their record up in it.
 */
#include "minigames/gold_egg/gold_egg_floor_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "factory_scene/effects/new_chicken_window.h"
#include "minigames/borrowed_product.h"
#include "minigames/gold_egg/gold_egg_factory_ctrl.h"
#include "minigames/gold_egg/gold_egg_floor_info.h"

namespace GoldEggFactory {

GoldEggFloorView::GoldEggFloorView(Node& item)
    : ItemGO(item),
      startPoint(item.At("StartPoint")),
      targetPoint(item.At("TargetPoint")),
      platformTr(item.At("Platform")),
      animalTr(item.At("ChickenGold")),
      goldenEggUI(item.At("goldenEggUI")),
      animAnimal(animalTr->Child(0).Child(0).Get<Animator>()),
      imgFill(item.Get<Image>("goldenEggUI/Canvas/bg/fill")) {
    // An arc in local space: from half a unit above the chicken, level to the midpoint, then down
    // to the line's start.
    const Vec3 from = animalTr->LocalPosition() + Vec3(0, 0.5f, 0);
    const Vec3 to = startPoint->LocalPosition();
    spawnPath = {from, {(from.x + to.x) / 2, from.y, (from.z + to.z) / 2}, to};
}

void GoldEggFloorView::ShowPiece(Node& piece, bool show, bool init) {
    // A piece already in the wanted state is left alone, so a refresh doesn't replay its growth.
    if (piece.ActiveSelf() == show) return;
    piece.SetActive(show);
    if (!show || init) return;
    piece.SetLocalScale(0);
    Tween::Scale(piece, 1, growTime);
}

void GoldEggFloorView::SetDate(GoldEggFloorInfo& floor, bool init) {
    floorInfo = &floor;
    Refresh(init);
}

bool GoldEggFloorView::IsUnlocked() const {
    return floorInfo && floorInfo->Lv() > 0;
}

void GoldEggFloorView::Refresh(bool init) {
    const bool unlocked = IsUnlocked();
    if (init || unlocked != animalTr->ActiveSelf()) {
        animalTr->SetActive(unlocked);
        if (unlocked && !init) {
            animalTr->SetLocalScale(0);
            Tween::Scale(animalTr, 1, growTime).OnComplete(this, [this] { PresentChicken(); });
        } else {
            // Hides the platform of a floor on sale too, but RefreshPlatform below shows it again.
            platformTr->SetActive(unlocked);
            goldenEggUI->SetActive(unlocked);
        }
    }
    RefreshPlatform(init);
    RefreshPercent();
}

void GoldEggFloorView::PresentChicken() {
    goldenEggUI->SetActive(true);
    NewChickenWindow::ShowWindow(AnimalType::Chicken, Format("ChickenGold_{0:00}", floorInfo->floorID));
}

void GoldEggFloorView::RefreshPlatform(bool init) {
    ShowPiece(platformTr, IsUnlocked() || floorInfo == GoldEggFactoryCtrl::Instance().lastFloor, init);
}

void GoldEggFloorView::RefreshPercent() {
    // The bar fills in 3 - 1.2 = 1.8 seconds, when the hop begins; at 0.9 seconds it is half full.
    imgFill->fill = Clamp01(floorInfo->curTime / (GoldEggFloorInfo::spawnTime - eggMoveTime));
}

void GoldEggFloorView::RefreshAnim() {
    if (animAnimal->Running()) animAnimal->Play("chicken_idle", Random::Value());
}

void GoldEggFloorView::OnUpdate() {
    if (!floorInfo) return;
    if (canSpawn && eggMoveTime >= GoldEggFloorInfo::spawnTime - floorInfo->curTime) {
        canSpawn = false;
        Produce();
    }
    RefreshPercent();
}

void GoldEggFloorView::Produce() {
    animAnimal->SetTrigger("Birth");
    floorInfo->GetProduct();  // so that the real egg finds a record ready

    // About 1.2 seconds, but less when the scene opens late in the cycle: at 2.5 seconds, 0.5
    // remain.
    const float timeLeft = GoldEggFloorInfo::spawnTime - floorInfo->curTime;
    Node& egg = BorrowProduct(GoldEggProductView::eggName, ItemGO);
    egg.SetLocalPosition(spawnPath.front());
    egg.SetLocalScale(0);
    Tween::Scale(egg, GoldEggProductView::eggScale, timeLeft / 2);
    Tween::LocalMoveAlong(egg, spawnPath, timeLeft).SetEase(Ease::Linear).OnComplete(egg, [&egg] {
        ReturnProduct(egg);
    });
}

void GoldEggFloorView::ProductProgress(int index, float progress) {
    // A record sends exactly 0 when it is put to use, which marks the start of a new cycle.
    if (progress == 0) canSpawn = true;
    spawnProductDic.try_emplace(index, *this, index).first->second.SetProgress(progress);
}

Vec3 GoldEggFloorView::GetPathPos(float progress) const {
    return Lerp(startPoint->Position(), targetPoint->Position(), progress);
}

void GoldEggFloorView::RecycleProduct(Node& go, double gain) {
    GoldEggFactoryCtrl::Instance().ProductFinish(go, gain);
}

void GoldEggFloorView::HideAll() {
    // The message that sets this isn't sent while the scene is closed.
    canSpawn = true;
    for (auto& [index, product] : spawnProductDic) product.HideAll();
}

}  // namespace GoldEggFactory
