/*
 * Makes a texture's framebuffer at the first request, which also leaves it bound; later calls
 * return it without binding.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl/gl.h"

namespace engine {

RenderTexture::~RenderTexture() {
    // Once the context is gone, no GL call may be made.
    if (framebuffer != 0 && gl::contextAlive) glDeleteFramebuffers(1, &framebuffer);
}

unsigned RenderTexture::Framebuffer() {
    if (framebuffer == 0) {
        Bind();
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
    }
    return framebuffer;
}

}  // namespace engine
