#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Flicks the pointer beside a wheel, with a tick, each time that one of the wheel's pegs goes by.
class WheelTicker : public Component {
public:
    /// Which of `count` equal segments is under the pointer; the first is at angle 0.
    static int SegmentUnderPointer(const Node& wheel, int count);

    void Load(const Element& element) override { element.Read("pegs", pegs); }
    void OnEnable() override { segment = SegmentUnderPointer(node(), pegs); }
    void OnFrame() override;

private:
    int pegs = 1;
    int segment = 0;
};
