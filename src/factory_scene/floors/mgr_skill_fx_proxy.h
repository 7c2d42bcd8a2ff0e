#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// An effect on a floor that shows while a manager's skill works there.
class MgrSkillFxProxy : public Component {
public:
    void Init() {
        show = false;
        SetActive(false);
    }
    void Show(bool value) {
        if (std::exchange(show, value) != value) SetActive(value);
    }

private:
    bool show = false;
};
