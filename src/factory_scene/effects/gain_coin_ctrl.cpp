/*
 * Splits a gain evenly over pooled icons, each of which bursts out, flies to the target and
 * reports its share; the shorter overload only supplies the system canvas as their parent.
 */
#include "factory_scene/effects/gain_coin_ctrl.h"

#include "factory_scene/effects/fx_coin_proxy.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/ui_root_two_d.h"

namespace {

constexpr float burstRadius = 0.75f;
constexpr float iconSize = 1;

}  // namespace

void GainCoinCtrl::ShowFlyEffect(double gain, Vec3 start, Vec3 final, int count, std::string_view iconStr,
                                 const Action& action) {
    ShowFlyEffect(gain, start, final, *UIRootTwoD::Instance().systemCanvas, count, iconStr, action);
}

void GainCoinCtrl::ShowFlyEffect(double gain, Vec3 start, Vec3 final, Node& uiParent, int count,
                                 std::string_view iconStr, const Action& action) {
    // Each icon gets the callback, so it runs once per arrival: a gain of 100 with 8 icons pays
    // 12.5 eight times, and a count of 0 pays nothing.
    for (int i = 0; i < count; ++i) {
        FxCoinProxy& icon = ObjectPool::Get("Particle", "FxFly", uiParent)->GetOrAdd<FxCoinProxy>();
        icon.Init(iconStr, action);
        icon.Spawn(gain / count, start, final, burstRadius, iconSize);
    }
}
