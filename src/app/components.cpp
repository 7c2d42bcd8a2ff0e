/*
 * Gathers the registration functions of the engine, the platform layer and the game behind one
 * call. App's constructor makes that call, so the component types are known before Launch
 * instantiates the first templates.
 */
#include "app/components.h"

#include <utility>

#include "egg_match/components.h"
#include "engine/render/components.h"
#include "engine/scene/components.h"
#include "engine/ui/components.h"
#include "events/components.h"
#include "factory_scene/components.h"
#include "factory_scene/effects/components.h"
#include "farm/components.h"
#include "framework/components.h"
#include "minigames/egg_shot/components.h"
#include "minigames/parkour/components.h"
#include "platform/components.h"
#include "services/components.h"
#include "windows/breeds/components.h"
#include "windows/executives/components.h"
#include "windows/hud/components.h"
#include "windows/managers/components.h"
#include "windows/progress_components.h"
#include "windows/spin/components.h"

void RegisterAllComponents() {
    static bool registered = false;
    // The exchange sets the flag and returns its old value in one step: the first call reads false
    // and goes on, the second reads true and leaves. As the flag is set before the work, a
    // registration that throws is not tried again.
    if (std::exchange(registered, true)) return;

    engine::RegisterSceneComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterFrameworkComponents();
    RegisterProgressComponents();
    RegisterEffectComponents();
    RegisterHudComponents();
    RegisterEventComponents();
    RegisterSpinComponents();
    RegisterManagerComponents();
    RegisterBreedComponents();
    RegisterExecutiveComponents();
    platform::RegisterPlatformComponents();
    RegisterServicesComponents();
    RegisterParkourComponents();
    RegisterEggShotComponents();
    RegisterFactorySceneComponents();
    RegisterFarmComponents();
    RegisterEggMatchComponents();
}
