#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

/// One row of the level list: a level, its animal and its diamonds.
class MergeGameInfoView : public Component {
public:
    void OnCreate() override;
    void SetData(AnimalType type, int lv);

private:
    Handle<Label> txtLv, txtDiamond;
};
