#pragma once

#include <map>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace MergeGame {

class CollectingBelt;
class FactoryInfo;
class FactoryUI;
class FloorInfo;
class FloorView;

/// The merge factory's yard: a line for each open floor, the permit panel and the collecting belt.
class FactoryView : public Component {
public:
    void Init(FactoryInfo& info);

    /// Lines that are new to it build themselves up, unless `init` is set.
    void RefreshFloor(bool init);
    void RefreshUI();
    void RefreshAnimal(bool showFx);

    FloorView& GetFloorView(FloorInfo& floorInfo, bool init);
    /// The view that stands on that node, if any.
    Handle<FloorView> GetFloorView(const Node& floorNode) const;

    /// Takes an egg from the end of its line.
    void ProductFinish(Node& go);
    /// Puts the eggs away; the chickens stay.
    void HideAll();
    void Reset();

    FactoryInfo* factoryInfo = nullptr;
    std::map<int, Handle<FloorView>> floorViews;

private:
    /// Gardens grow where nothing is built yet, and the next floor is a building site.
    void RefreshGrounds(int openFloors);

    Handle<Node> FloorParent, plots, site;
    Handle<FactoryUI> factoryUI;
    Handle<CollectingBelt> belt;
};

}  // namespace MergeGame
