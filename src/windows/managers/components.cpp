/*
 * Makes the four manager windows known to the component registry; a further window of this group
 * belongs in the same list.
 */
#include "windows/managers/components.h"

#include "engine/scene/registry.h"
#include "windows/managers/manager_assign_window.h"
#include "windows/managers/manager_collect_window.h"
#include "windows/managers/manager_info_window.h"
#include "windows/managers/manager_spin_window.h"

void RegisterManagerComponents() {
    Registry::AddAll<ManagerSpinWindow, ManagerCollectWindow, ManagerAssignWindow, ManagerInfoWindow>();
}
