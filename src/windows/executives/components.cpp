/*
 * Registers the hiring window and the upgrade window with the Registry in one call.
 */
#include "windows/executives/components.h"

#include "engine/scene/registry.h"
#include "windows/executives/ceo_upgrade_window.h"
#include "windows/executives/ceo_window.h"

void RegisterExecutiveComponents() {
    Registry::AddAll<CEOWindow, CEOUpgradeWindow>();
}
