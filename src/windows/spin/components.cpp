/*
 * Adds the two wheel windows, the label component and the ticker to the registry in one call.
 */
#include "windows/spin/components.h"

#include "engine/scene/registry.h"
#include "windows/spin/spin_surge_window.h"
#include "windows/spin/spin_window.h"
#include "windows/spin/upright_label.h"
#include "windows/spin/wheel_ticker.h"

void RegisterSpinComponents() {
    Registry::AddAll<SpinWindow, SpinSurgeWindow, UprightLabel, WheelTicker>();
}
