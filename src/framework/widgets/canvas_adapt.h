#pragma once

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "framework/prelude.h"

/// Makes its canvas match the design size by width on phones, and by height on tablets.
class CanvasAdapt : public Component {
public:
    void Load(const Element& element) override { element.Read("ipadMatch", ipadMatch); }
    void OnCreate() override {
        Get<Canvas>().SetHeightMatch(Screen::Aspect() > Interface::matchHeightAboveAspect ? ipadMatch : 0);
    }

private:
    float ipadMatch = 1;
};
