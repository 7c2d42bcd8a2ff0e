#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

class FarmAIInfo;
class FarmCharAIProxy;
class FarmView;

/// Owns the farm's characters, the points that they stroll between, and the ways into the pens.
class FarmAICtrl : public Component, public Subscriptions {
public:
    void Init(FarmView& view);

    /// Without a farmer, the character only strolls.
    void AddCharAI(Node& character, FarmAIInfo* aiInfo);
    void Refresh();
    void Reset();

    /// Takes a work point. Without `checkCanUseList` it may draw one that is in use, and then gives none.
    std::optional<Vec3> RandomTarget(bool checkCanUseList);
    void RecyclePoint(Vec3 pos) { std::erase(inUsePointList, pos); }

    /// The points to walk through: out of one pen and into another by their gates, and straight along the lane.
    std::vector<Vec3> FindRoute(Vec3 from, Vec3 to) const;

    Handle<FarmView> farmView;
    std::vector<Vec3> inUsePointList;

private:
    void FarmAIRefresh();
    Handle<Node> PaddockAt(Vec3 point) const;

    Vec3 spawnPoint{0};
    std::vector<Vec3> pointList;
    std::vector<Handle<Node>> paddocks;  // each has its ground as its size, and the way out as its children
    std::vector<Handle<FarmCharAIProxy>> charAIList;
};
