#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A texture that a camera draws into. The picture's bottom is at v = 0; it is transparent until first drawn.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    ~RenderTexture() override;

    /// The GL framebuffer whose colour is this texture.
    unsigned Framebuffer();

private:
    unsigned framebuffer = 0;
};

}  // namespace engine
