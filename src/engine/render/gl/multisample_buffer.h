#pragma once

#include "engine/render/gl/gl.h"

namespace engine::gl {

/// The multisampled colour and depth that solid models are drawn into: 4 samples a pixel, or 1 where edges are not
/// smoothed.
class MultisampleBuffer {
public:
    MultisampleBuffer(int width, int height, bool smooth);
    ~MultisampleBuffer();
    MultisampleBuffer(const MultisampleBuffer&) = delete;
    MultisampleBuffer& operator=(const MultisampleBuffer&) = delete;

    void Bind() const;
    /// Averages the samples into a framebuffer of the same size, and leaves that one bound.
    void ResolveInto(GLuint destination) const;

private:
    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

}  // namespace engine::gl
