#pragma once

/// One face-down option of the pick that comes with an upper floor.
struct FloorCardData {
    int cardID = 0;
    float profit = 0;
    bool open = false;
};
