/*
 * Adds the interface's component types to the registry and ties pointer input, layout and held
 * presses to their phases of the frame. The types must be registered before templates can use
 * them.
 */
#include "engine/ui/components.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas/pointer_router.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/column.h"
#include "engine/ui/layout/grid.h"
#include "engine/ui/layout/ignore_layout.h"
#include "engine/ui/layout/row.h"
#include "engine/ui/press_hold.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rays.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/world_text.h"

namespace engine {

void RegisterUiComponents() {
    // Canvas doubles as the mark that this has already run, so it has to stay among the types
    // added below.
    if (Registry::Find("Canvas")) return;  // a second router would click every button twice

    Registry::AddAll<Canvas, CanvasGroup, Clip, DrawOrder>();
    Registry::AddAll<Image, RawImage, Rays, Label, WorldText>();
    Registry::AddAll<Button, PointerArea, ScrollView, RecyclingList, HoldsMovedButtons>();
    Registry::AddAll<Row, Column, Grid, IgnoreLayout>();

    // The router lives inside the callback, which is mutable because a press is remembered from
    // one frame to the next.
    Scene::OnPhase(Phase::Pointer, [router = PointerRouter()]() mutable { router.Update(); });
    Scene::OnPhase(Phase::Layout, &Interface::UpdateLayout);
    Scene::OnPhase(Phase::End, &PressHold::AfterLayout);
}

}  // namespace engine
