#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Places children in rows of equal cells.
class Grid : public Layout {
public:
    Grid() { alignment = {0, 1}; }
    void Load(const Element& element) override;
    void Arrange() override;

    Vec2 cellSize{100, 100};
    int columns = 0;  // 0: as many as fit
};

}  // namespace engine
