#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Lets a decoration play or rest, as the fancy takes it, every few seconds.
class ZooPlay : public Component {
public:
    // Hiding ends a routine, so it starts again whenever the factory comes back into view.
    void OnEnable() override { StartRoutine(Play()); }

private:
    Routine Play();
};
