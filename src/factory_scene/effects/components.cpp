/*
 * Adds the reward and effect widgets to the Registry in one type list; a further widget needs its
 * include and its entry there.
 */
#include "factory_scene/effects/components.h"

#include "engine/scene/registry.h"
#include "factory_scene/effects/btn_time_proxy.h"
#include "factory_scene/effects/fly_reward_proxy.h"
#include "factory_scene/effects/fx_coin_proxy.h"
#include "factory_scene/effects/fx_earn_proxy.h"
#include "factory_scene/effects/new_chicken_window.h"

void RegisterEffectComponents() {
    Registry::AddAll<BtnTimeProxy, FlyRewardProxy, FxCoinProxy, FxEarnProxy, NewChickenWindow>();
}
