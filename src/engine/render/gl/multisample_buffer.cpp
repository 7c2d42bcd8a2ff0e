#include "engine/render/gl/multisample_buffer.h"

namespace engine::gl {
namespace {

constexpr int smoothSamples = 4;

GLuint Attach(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

MultisampleBuffer::MultisampleBuffer(int width, int height, bool smooth) : width(width), height(height) {
    const int samples = smooth ? smoothSamples : 0;
    glGenFramebuffers(1, &framebuffer);
    Bind();
    color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
}

MultisampleBuffer::~MultisampleBuffer() {
    if (!contextAlive) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

void MultisampleBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void MultisampleBuffer::ResolveInto(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace engine::gl
