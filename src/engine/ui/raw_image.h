#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class RenderTexture;

/// Shows what a camera drew into a texture; nothing without one.
class RawImage : public Graphic {
public:
    void Draw(QuadBatch& batch) override;

    std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
