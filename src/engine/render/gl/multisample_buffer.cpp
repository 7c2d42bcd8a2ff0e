/*
 * Makes the renderbuffers that solid models are drawn into and moves the result on to its
 * destination. Bind comes first, then the drawing, then ResolveInto with the same destination.
 * Both tell the two modes apart by whether `framebuffer` is 0.
 */
#include "engine/render/gl/multisample_buffer.h"

namespace engine::gl {
namespace {

constexpr int smoothSamples = 4;

// Leaves the new buffer bound as GL_RENDERBUFFER. With 0 samples the storage is single-sampled.
GLuint Storage(GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

void Attach(GLenum attachment, GLuint buffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

// The framebuffer stays bound afterwards.
DepthStencil::DepthStencil(GLuint framebuffer, int width, int height)
    : buffer(Storage(GL_DEPTH24_STENCIL8, width, height, 0)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, buffer);
}

DepthStencil::~DepthStencil() {
    if (contextAlive) glDeleteRenderbuffers(1, &buffer);
}

MultisampleBuffer::MultisampleBuffer(int width, int height, bool smooth) : width(width), height(height) {
    // Lent, the depth serves a texture's camera, which has no use for a stencil.
    depth = smooth ? Storage(GL_DEPTH24_STENCIL8, width, height, smoothSamples)
                   : Storage(GL_DEPTH_COMPONENT24, width, height, 0);
    // From here on, a `framebuffer` of 0 means that only the depth is lent.
    if (!smooth) return;
    color = Storage(GL_RGBA8, width, height, smoothSamples);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, color);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth);
}

MultisampleBuffer::~MultisampleBuffer() {
    if (!contextAlive) return;
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (color != 0) glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

void MultisampleBuffer::Bind(GLuint destination) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer != 0 ? framebuffer : destination);
    // Attaches to the destination just bound, which must not be 0 here: GL's default framebuffer
    // takes no attachments.
    if (framebuffer == 0) Attach(GL_DEPTH_ATTACHMENT, depth);
}

bool MultisampleBuffer::ResolveInto(GLuint destination) const {
    // Relies on the destination still being bound since Bind, as the depth is detached from
    // whatever is bound now.
    if (framebuffer == 0) {
        // The later cameras find no depth there, as with smoothing.
        Attach(GL_DEPTH_ATTACHMENT, 0);
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // GL ES resolves samples only between equal rectangles of matching colour formats, so the
    // destination has to be RGBA8 and of this size.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Joins the read and draw bindings again, which the copy had split.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    return true;
}

}  // namespace engine::gl
