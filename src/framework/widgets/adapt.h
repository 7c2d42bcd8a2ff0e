#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Scales and shifts a rectangle once, for tablets and for very tall phones. The attributes have the fields' names.
class Adapt : public Component {
public:
    void Load(const Element& element) override;
    void OnCreate() override;

private:
    static constexpr float tallAspect = 0.5f;

    float ipadScale = 0.6f;
    float iphoneXScale = 0.9f;
    float baseScale = 1;
    Vec3 iphoneXOffsetPos{0};
    Vec3 ipadOffsetPos{0};
    Vec2 ipadOffsetSize{0};
};
