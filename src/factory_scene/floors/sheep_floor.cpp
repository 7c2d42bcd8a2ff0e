/*
 * Shears a sheep piece by piece as the floor produces, then sends it off and brings it back with
 * its wool. Each cut hides one piece, and hiding the last starts ChangeSheep. HideAll and
 * UnbindAnimal both go through RestoreSheep, which makes the sheep whole even in the middle of its
 * walk.
 */
#include "factory_scene/floors/sheep_floor.h"

#include "economy/factories/floor_info.h"
#include "engine/anim/animator.h"
#include "engine/core/strings.h"

namespace {
constexpr float turnTime = 0.25f, walkTime = 1;
constexpr float offStageZ = -5;
}  // namespace

void SheepFloor::BindAnimal() {
    const Node& model = animal->Child(0);
    model.At("charSheep").SetActive(true);
    sheepModel = model.Child(0).Child(0);
    animAnimal = sheepModel->Get<Animator>();
    animChar = model.Get<Animator>("charSheep/CharactersReduceFace");
    woolList = animal->Descendants();
    // Pieces switched off at this moment are left out for good, so wool has to be back on before
    // the animal is pooled.
    std::erase_if(woolList, [](const auto& piece) { return !piece->ActiveSelf() || !Contains(piece->name, "wool"); });
}

void SheepFloor::UnbindAnimal() {
    // Needs `sheepModel` and `woolList`, so it runs before they are cleared.
    RestoreSheep();
    sheepModel = nullptr;
    animChar = nullptr;
    woolList.clear();
}

void SheepFloor::Refresh(bool init) {
    FloorView::Refresh(init);
    // Never slower than normal: a speed of 0.5 plays at 1, a speed of 2 at 2.
    if (animChar) animChar->speed = std::max(floorInfo->speed, 1.f);
}

void SheepFloor::OnFrame() {
    if (curTime > 0) curTime -= Clock::Delta();
}

void SheepFloor::Produce() {
    // No births and no cuts while the sheep is away.
    if (walkOff.Running()) return;
    FloorView::Produce();
    CutWool();
}

void SheepFloor::CutWool() {
    if (curTime > 0) return;
    curTime = coolDown;
    const auto piece = std::ranges::find_if(woolList, [](const auto& wool) { return wool->ActiveSelf(); });
    if (piece == woolList.end()) return;
    (*piece)->SetActive(false);
    // Pieces go from front to back, so hiding the last one leaves the sheep bare.
    if (*piece == woolList.back()) walkOff = Routines::Start(this, ChangeSheep());
}

Routine SheepFloor::ChangeSheep() {
    SetShearing(false);
    animAnimal->SetTrigger("Walk");
    co_await Tween::LocalRotate(*sheepModel, Vec3(0, -180, 0), turnTime);
    co_await Tween::LocalMove(*sheepModel, Axis::Z, offStageZ, walkTime).SetEase(Ease::Linear);
    // Turned back and given its wool while off stage.
    sheepModel->SetLocalEuler(Vec3(0));
    ShowAllWool();
    co_await Tween::LocalMove(*sheepModel, Axis::Z, 0, walkTime).SetEase(Ease::Linear);
    SetShearing(true);
}

void SheepFloor::SetShearing(bool shearing) const {
    animChar->SetBool("Cutting", shearing);
    animAnimal->SetBool("IsIdle", shearing);
}

void SheepFloor::ShowAllWool() const {
    for (const auto& piece : woolList) piece->SetActive(true);
}

void SheepFloor::HideAll() {
    FloorView::HideAll();
    RestoreSheep();
}

void SheepFloor::RestoreSheep() {
    if (!sheepModel) return;
    // Asked before Stop, after which the walk no longer counts as running; its last step would
    // have set this.
    if (walkOff.Running()) animAnimal->SetBool("IsIdle", true);
    walkOff.Stop();
    // A tween left running would pull the sheep away from the place set below.
    Tween::KillAll(sheepModel);
    animChar->Rebind();
    ShowAllWool();
    sheepModel->SetLocalPosition(Vec3(0));
    sheepModel->SetLocalEuler(Vec3(0));
}
