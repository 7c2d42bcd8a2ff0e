/*
 * Ties a wheel segment to its prize and its angle.
 */
#pragma once

#include "framework/prelude.h"

class SpinInfo;

/// One segment of the prize wheel.
class SpinView {
public:
    explicit SpinView(Node& segment);

    void SetData(const SpinInfo& info, float degrees);
    void Clear();

    // Not owned; SpinWindow finds the drawn prize's segment by comparing this address.
    const SpinInfo* spinInfo = nullptr;
    float angle = 0;

private:
    Handle<Node> go;
    Handle<Image> imgIcon;
    Handle<Label> txtCount;
};
