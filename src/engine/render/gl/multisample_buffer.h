#pragma once

#include "engine/render/gl/gl.h"

namespace engine::gl {

/// Where solid models are drawn. Smoothed, it is colour and depth of its own with 4 samples a pixel, averaged into
/// the target afterwards. Unsmoothed, it is only a depth buffer lent to the target's own framebuffer: the models are
/// drawn straight into the target, which spares the software renderer a copy of the whole screen every frame.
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
