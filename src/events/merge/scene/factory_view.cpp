/*
 * Builds the yard and keeps one FloorView for each floor, made on first request and found again by
 * floor id. Refreshes come from the controller and are passed on to the lines and the permit
 * panel. Finished eggs pass through here from a line to the belt, so neither has to know the
 * other.
 */
#include "events/merge/scene/factory_view.h"

#include "events/merge/factory_info.h"
#include "events/merge/scene/collecting_belt.h"
#include "events/merge/scene/factory_ui.h"
#include "events/merge/scene/floor_view.h"
#include "factory_scene/tower.h"
#include "framework/pool/object_pool.h"

namespace MergeGame {

void FactoryView::Init(FactoryInfo& info) {
    factoryInfo = &info;
    FloorParent = At("Floors");
    plots = At("plots");
    site = At("site");
    belt = node().GetOrAdd<CollectingBelt>();
    factoryUI = At("FactoryUI").GetOrAdd<FactoryUI>();
    // Set before the panel is activated, because its OnEnable refreshes from this factory.
    factoryUI->factoryInfo = &info;
    factoryUI->SetActive(true);
    RefreshFloor(true);
}

void FactoryView::RefreshFloor(bool init) {
    factoryUI->RefreshUI();
    const int openFloors = factoryInfo->OpenFloorCount();
    for (int id = 1; id <= openFloors; ++id) GetFloorView(*factoryInfo->GetFloorInfo(id), init).Refresh();
    RefreshGrounds(openFloors);
}

void FactoryView::RefreshUI() {
    factoryUI->RefreshUI();
    for (const auto& [id, view] : floorViews) view->RefreshUI();
}

void FactoryView::RefreshAnimal(bool showFx) {
    for (const auto& [id, view] : floorViews) view->RefreshAnimal(false, showFx);
}

FloorView& FactoryView::GetFloorView(FloorInfo& floorInfo, bool init) {
    Handle<FloorView>& view = floorViews[floorInfo.floorID];
    // `init` matters only for a new view; one that exists is returned as it is and does not build
    // itself up again.
    if (view) return *view;
    Node& floor = *ObjectPool::Get("MergeGame/Floor", "Floor_Merge", *FloorParent);
    floor.SetAsLastSibling();
    floor.SetLocalPosition(tower::SlotPosition(floorInfo.floorID));
    view = floor.GetOrAdd<FloorView>();
    view->Init(*this, floorInfo, init);
    return *view;
}

Handle<FloorView> FactoryView::GetFloorView(const Node& floorNode) const {
    for (const auto& [id, view] : floorViews) {
        // Compares the node itself, so a child of a floor does not count as that floor.
        if (&view->node() == &floorNode) return view;
    }
    return {};
}

void FactoryView::ProductFinish(Node& go) {
    belt->ProductFinish(go);
}

void FactoryView::HideAll() {
    for (const auto& [id, view] : floorViews) view->HideAll();
    belt->HideAll();
}

void FactoryView::Reset() {
    HideAll();
    for (const auto& [id, view] : floorViews) view->Reset();
    // The nodes are back in the pool and may serve elsewhere, so the old handles must go; the next
    // request builds new lines.
    floorViews.clear();
}

void FactoryView::RefreshGrounds(int openFloors) {
    // With 3 open floors, children 0 to 3 are hidden and the later ones shown, while the site
    // stands at slot 4. Once every slot is open the site disappears.
    for (int i = 0; i < plots->ChildCount(); ++i) plots->Child(i).SetActive(i > openFloors);
    site->SetActive(openFloors < tower::slotCount);
    site->SetLocalPosition(tower::SlotPosition(openFloors + 1));
}

}  // namespace MergeGame
