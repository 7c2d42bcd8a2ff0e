#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "framework/prelude.h"

/// A piece of cut wool. It falls to the ground and lies there until it is needed again.
class MiniGameSheepWoolView {
public:
    explicit MiniGameSheepWoolView(Node& game) : gameTr(game) {}

    /// Without `force`, not one whose wool of that kind still lies on the ground.
    bool CanUse(int id, bool force) const { return !tweener.Running() && (!woolTr || force || curWoolID != id); }
    void Move(int id, Vec3 start);
    void Reset();

private:
    Handle<Node> gameTr, woolTr;
    Tween tweener;
    int curWoolID = 0;
};
