/*
 * Turns hit points into a share that sets bar and percentage together, at once or by sliding.
 */
#include "minigames/egg_shot/windows/farm_egg_shot_hp_ui_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace EggShot {

FarmEggShotHPUIView::FarmEggShotHPUIView(const Node& itemGO)
    : imgHP(itemGO.Get<Image>("bgPower/imgFill")), txtHP(itemGO.Get<Label>("bgPower/txtPower")) {}

void FarmEggShotHPUIView::Refresh(double curHP, double maxHP, bool anim) {
    const auto share = static_cast<float>(curHP / maxHP);
    // An older slide would go on writing over the new share.
    tweener.Kill();
    if (!anim) return Show(share);
    // The slide holds this object's address, so the view must not move while it runs.
    tweener = Tween::Value(imgHP, imgHP->fill, share, slideTime, [this](float value) { Show(value); });
}

void FarmEggShotHPUIView::Show(float share) {
    imgHP->fill = share;
    txtHP->SetText(NumberText(share, "0.0%"));
}

}  // namespace EggShot
