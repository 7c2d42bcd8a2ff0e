#pragma once

#include "engine/anim/routine.h"
#include "farm/model/farm_types.h"
#include "framework/pool/point_data.h"

class FarmDecorationInfo;
class FarmDecorationLockUI;
class FarmView;

/// A decoration or a piece of road: an offer until it is bought, and then the model.
class FarmDecorationView : public Tracked {
public:
    FarmDecorationView(FarmView& view, FarmDecorationType kind, Node& model, int level);
    /// What is bought already appears without ado on the first call.
    void Refresh(bool isInit);

    bool IsBought() const;
    Vec3 GetCenterPos() const { return (center ? center : tr)->Position(); }

    const FarmDecorationType type;
    FarmDecorationInfo* const info;

private:
    void Appear();
    Routine DelayRoad();
    void ShowLockUI(bool show);

    FarmView& farmView;
    int showLv;
    Handle<Node> tr, center;
    PointData defaultPoint;
    std::vector<Handle<Node>> pieceList;
    FarmDecorationLockUI* DecorationLockUI = nullptr;
};
