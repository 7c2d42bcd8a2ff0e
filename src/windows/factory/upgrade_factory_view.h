#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// One step of a factory: its number and its income.
class UpgradeFactoryView {
public:
    void Init(const Node& go);
    void SetData(int step, double income);

private:
    Handle<Label> txtSetp, txtMul;
};
