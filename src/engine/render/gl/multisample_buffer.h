#pragma once

#include "engine/render/gl/gl.h"

namespace engine::gl {

/// Depth and stencil that a framebuffer keeps for good.
class DepthStencil {
public:
    DepthStencil(GLuint framebuffer, int width, int height);
    ~DepthStencil();
    DepthStencil(const DepthStencil&) = delete;
    DepthStencil& operator=(const DepthStencil&) = delete;

private:
    GLuint buffer = 0;
};

/// Where solid models are drawn. Smoothed, it is colour, depth and stencil of its own with 4 samples a pixel, averaged
/// into the target afterwards. Unsmoothed, it is only a depth buffer lent to a texture's framebuffer: the models are
/// drawn straight into the texture. The screen's picture and window have depth of their own.
class MultisampleBuffer {
public:
    MultisampleBuffer(int width, int height, bool smooth);
    ~MultisampleBuffer();
    MultisampleBuffer(const MultisampleBuffer&) = delete;
    MultisampleBuffer& operator=(const MultisampleBuffer&) = delete;

    /// Binds what models are to be drawn into on their way to `destination`, a framebuffer of the same size.
    void Bind(GLuint destination) const;
    /// Leaves what was drawn in `destination`, bound and without depth, as though drawn there. True when that took
    /// a copy.
    bool ResolveInto(GLuint destination) const;

private:
    int width;
    int height;
    GLuint framebuffer = 0;  // none when lending the depth
    GLuint color = 0;
    GLuint depth = 0;
};

}  // namespace engine::gl
