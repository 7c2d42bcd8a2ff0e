#pragma once

#include "engine/ui/layout/grid.h"
#include "windows/hud/panels/hud_panel.h"

/// A grid of one column that is only as high as the cells it shows, so that what stands below it moves up.
class ColumnPanel : public HudPanel {
protected:
    void SetCellCount(std::ptrdiff_t count) {
        const Grid& gridLayout = Get<Grid>();
        node().SetSize({node().Size().x, (gridLayout.cellSize.y + gridLayout.spacing.y) * static_cast<float>(count)});
    }
};
