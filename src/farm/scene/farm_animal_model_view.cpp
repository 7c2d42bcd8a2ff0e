/*
 * Shows and hides the produce of one animal. ReadyCollect marks it ready and brings out an egg or
 * the wool, and Reset undoes that after collection; for a cow only the flag changes. The egg is
 * made at the first laying and reused from then on.
 */
#include "farm/scene/farm_animal_model_view.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "farm/farm_tools.h"

namespace {

constexpr Vec3 eggPath[] = {{0, 0.6f, -0.5f}, {0, 0.5f, -1}, {0, 0, -1}};
constexpr float layTime = 1;  // seconds

/// "chicken12" gives 12.
int NumberIn(std::string_view name) {
    // Without digits find_first_of gives npos, which min cuts to the length, because substr throws
    // beyond the end; the failed parse then gives 1.
    return ParseInt(name.substr(std::min(name.size(), name.find_first_of("0123456789")))).value_or(1);
}

}  // namespace

FarmAnimalModelView::FarmAnimalModelView(AnimalType animal, Node& model)
    : tr(model), type(animal), productID(NumberIn(model.name)), animAnimal(model.FindBelow<Animator>()) {
    if (type == AnimalType::Sheep) woolList = farm::Named(model.Descendants(), "wool");
    Reset();
}

void FarmAnimalModelView::ReadyCollect() {
    if (!CanUse()) return;
    isReadyCollect = true;
    if (type == AnimalType::Chicken) LayEgg();
    for (const auto& wool : woolList) wool->SetActive(true);
}

void FarmAnimalModelView::LayEgg() {
    animAnimal->SetTrigger("Birth");
    if (!eggTr) eggTr = farm::TakeProduct(Format("Egg_{0}", productID), *tr);
    eggTr->SetLocalPosition(eggPath[0]);
    eggTr->SetActive(true);
    // The first point is the start, set above, so the tween gets only the other two.
    Tween::LocalMoveAlong(*eggTr, {std::begin(eggPath) + 1, std::end(eggPath)}, layTime, PathType::CatmullRom);
}

void FarmAnimalModelView::Reset() {
    isReadyCollect = false;
    if (eggTr) eggTr->SetActive(false);
    for (const auto& wool : woolList) wool->SetActive(false);
}

Vec3 FarmAnimalModelView::GetCollectPos() const {
    return (eggTr ? eggTr : tr)->Position();
}
