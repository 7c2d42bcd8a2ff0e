/*
 * Enters the factory scene's component types in the Registry through one type list, where each
 * type needs its header included above.
 */
#include "factory_scene/components.h"

#include "engine/scene/registry.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/factory_ctrl.h"
#include "factory_scene/floors/floor_unlock_anim_proxy.h"
#include "factory_scene/products/egg_recycle_proxy.h"
#include "factory_scene/zoo_play.h"

void RegisterFactorySceneComponents() {
    Registry::AddAll<CameraCtrl, FactoryCtrl, FloorUnlockAnimProxy, EggRecycleProxy, ZooPlay>();
}
