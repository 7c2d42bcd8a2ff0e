#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/gl.h"

namespace engine {

Texture::Texture(int width, int height, Format format, Wrap wrap)
    : width(std::max(width, 1)), height(std::max(height, 1)), format(format), wrap(wrap) {}

Texture::~Texture() {
    if (id != 0 && gl::contextAlive) glDeleteTextures(1, &id);
}

void Texture::Update(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* rows) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    if (x < 0 || y < 0 || x + blockWidth > width || y + blockHeight > height) {
        throw std::out_of_range("The block of pixels lies outside the texture");
    }
    const std::size_t bytes = BytesPerPixel();
    const std::size_t blockRowBytes = bytes * blockWidth;
    if (id != 0) {
        pending.push_back({x, y, blockWidth, blockHeight, {rows, rows + blockRowBytes * blockHeight}});
        return;
    }
    pixels.resize(bytes * width * height);
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(rows + blockRowBytes * row, blockRowBytes, &pixels[bytes * ((y + row) * width + x)]);
    }
}

void Texture::Bind() const {
    const GLenum channels = format == Format::Rgba ? GL_RGBA : GL_RED;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (id == 0) {
        const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        const std::vector<std::uint8_t> blank(
            pixels.empty() ? static_cast<std::size_t>(BytesPerPixel()) * width * height : 0);
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
        glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height, 0, channels,
                     GL_UNSIGNED_BYTE, pixels.empty() ? blank.data() : pixels.data());
        // The graphics card has its own copy now.
        std::vector<std::uint8_t>().swap(pixels);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, id);
    for (const Block& block : pending) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, channels, GL_UNSIGNED_BYTE,
                        block.rows.data());
    }
    std::vector<Block>().swap(pending);
}

}  // namespace engine
