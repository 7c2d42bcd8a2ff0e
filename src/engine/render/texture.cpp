/*
 * Keeps written pixels in memory until the texture is bound, then sends them to OpenGL. `Update`
 * checks and queues blocks, and `MergeWaiting` folds the queue once it holds more bytes than the
 * texture itself. `Bind` creates the GL texture on first use, uploads the queue in order and
 * empties it, so it needs a current context while `Update` does not.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/render/gl/gl.h"

namespace engine {

// Sides below 1 become 1, so the texture is never empty.
Texture::Texture(int width, int height, Format format, Wrap wrap)
    : width(std::max(width, 1)), height(std::max(height, 1)), format(format), wrap(wrap) {}

Texture::~Texture() {
    // An id of 0 means that the texture was never bound, and without a living context there is
    // nothing left to delete.
    if (id != 0 && gl::contextAlive) glDeleteTextures(1, &id);
}

void Texture::Update(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* rows) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    const std::size_t bytes = static_cast<std::size_t>(BytesPerPixel()) * blockWidth * blockHeight;
    Update(x, y, blockWidth, blockHeight, std::vector<std::uint8_t>(rows, rows + bytes));
}

void Texture::Update(int x, int y, int blockWidth, int blockHeight, std::vector<std::uint8_t>&& rows) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    if (x < 0 || y < 0 || x + blockWidth > width || y + blockHeight > height) {
        throw std::out_of_range("The block of pixels lies outside the texture");
    }
    // Computed before `rows` is moved into the queue, as the count is still needed afterwards.
    const std::size_t bytes = static_cast<std::size_t>(BytesPerPixel()) * blockWidth * blockHeight;
    if (rows.size() != bytes) throw std::invalid_argument("The block of pixels has the wrong size");
    waiting.push_back({x, y, blockWidth, blockHeight, std::move(rows)});
    waitingBytes += bytes;
    if (waitingBytes > WholeBytes()) MergeWaiting();
}

void Texture::MergeWaiting() {
    // A texture starts with every byte zero, and that shows through between the blocks.
    Block whole{0, 0, width, height, std::vector<std::uint8_t>(WholeBytes())};
    const std::size_t pixelBytes = BytesPerPixel();
    // Copying in the order written lets later blocks win where they overlap, just as separate
    // uploads would.
    for (const Block& block : waiting) {
        const std::size_t rowBytes = pixelBytes * block.width;
        for (int row = 0; row < block.height; ++row) {
            std::copy_n(&block.rows[rowBytes * row], rowBytes,
                        &whole.rows[pixelBytes * ((block.y + row) * static_cast<std::size_t>(width) + block.x)]);
        }
    }
    waiting.clear();
    waiting.push_back(std::move(whole));
    waitingBytes = WholeBytes();
}

void Texture::Bind() const {
    const GLenum channels = format == Format::Rgba ? GL_RGBA : GL_RED;
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel row of 5 bytes
    // would be read as taking 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (id == 0) {
        const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);

        // Zeroed pages from the system cost nothing until they are read, unlike a vector that is filled with zeros.
        const bool covered = waiting.size() == 1 && waiting.front().rows.size() == WholeBytes();
        // Blocks are checked to fit, so one with as many bytes as the whole texture must cover it
        // exactly. It then serves as the initial image, and no zeros are needed.
        const std::unique_ptr<void, decltype(&std::free)> zeros(covered ? nullptr : std::calloc(WholeBytes(), 1),
                                                                &std::free);
        glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height, 0, channels,
                     GL_UNSIGNED_BYTE, covered ? waiting.front().rows.data() : zeros.get());
        // Already uploaded with the image; left in the queue, it would be sent again below.
        if (covered) waiting.clear();
    } else {
        glBindTexture(GL_TEXTURE_2D, id);
    }

    for (const Block& block : waiting) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, channels, GL_UNSIGNED_BYTE,
                        block.rows.data());
    }
    waiting.clear();
    waitingBytes = 0;
}

}  // namespace engine
