#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

class RefReborn;

/// One rung of the reborn ladder: its number, its diamonds and its multiplier.
class RebornView {
public:
    void Init(const Node& go);
    void SetData(const RefReborn* row);

private:
    Handle<Label> txtRebornLv, txtMul;
    Handle<Label> txtReward;  // may be absent
};
