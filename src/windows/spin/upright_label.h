#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Keeps a label on a turning wheel from reading upside down: while its segment points into the lower half of the
/// screen, the label is turned half a turn about its own middle.
class UprightLabel : public Component {
public:
    void OnEnable() override { Settle(); }
    void OnLateFrame() override { Settle(); }

private:
    void Settle();

    bool turned = false;
};
