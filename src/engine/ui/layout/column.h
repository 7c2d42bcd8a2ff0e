#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Places children from top to bottom. Wrapping labels take the height of their text.
class Column : public Layout {
public:
    void Arrange() override;
};

}  // namespace engine
