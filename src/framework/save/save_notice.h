#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Tells the player about the save: once, when a damaged one was mended or had to start afresh, and for as long as
/// progress cannot be written.
class SaveNotice : public Component {
public:
    void OnFrame() override;

private:
    bool told = false;  // the rescued save has had its window
};
