#pragma once

#include "engine/anim/tween.h"
#include "framework/prelude.h"

namespace EggShot {

/// One tower's hit points, as a bar and a percentage.
class FarmEggShotHPUIView {
public:
    FarmEggShotHPUIView() = default;
    explicit FarmEggShotHPUIView(const Node& itemGO);

    void Refresh(double curHP, double maxHP, bool anim);

private:
    static constexpr float slideTime = 0.4f;

    void Show(float share);

    Handle<Image> imgHP;
    Handle<Label> txtHP;
    Tween tweener;
};

}  // namespace EggShot
