#include "windows/progress_components.h"

#include "engine/scene/registry.h"
#include "windows/worlds/world_tip_window.h"

void RegisterProgressComponents() {
    Registry::AddAll<WorldTipWindow>();
}
