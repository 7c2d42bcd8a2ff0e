#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace Cowboy {

class CowboyPanel;
class FloorInfo;

/// One slot of the lasso board on screen.
class CowboyUIView : public Tracked {
public:
    CowboyUIView(CowboyPanel& owner, Node& slot, FloorInfo& info);

    void Refresh();
    /// Takes its tile back after a drag.
    void Reset();

    FloorInfo& floorInfo;
    const Handle<Node> go;
    const Handle<Node> bg;  // the tile, which the player drags

private:
    void OnUnlockClick();

    CowboyPanel& panel;
    Vec3 bgPos;
    int curCowID = 0;  // of the model that is shown
};

}  // namespace Cowboy
