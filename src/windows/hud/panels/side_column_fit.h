#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Shrinks a column that hangs from the top of the screen when it would otherwise reach the node `above`.
class SideColumnFit : public Component {
public:
    void Load(const Element& element) override { element.Read("above", above); }
    void OnCreate() override { floor = At(above); }
    void OnLateFrame() override;

private:
    std::string above;  // a path from this node
    Handle<Node> floor;
};
