#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Places children from left to right. Labels take the width of their text, and give way when the row is too narrow.
class Row : public Layout {
public:
    void Arrange() override;
};

}  // namespace engine
