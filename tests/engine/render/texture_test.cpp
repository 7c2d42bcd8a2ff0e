#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/host/gl_window.h"
#include "engine/render/gl/gl.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

/// A texture whose pixels can be read back from the graphics card.
class ReadableTexture : public Texture {
public:
    using Texture::Texture;

    /// The red byte of every pixel, top row first.
    std::vector<std::uint8_t> Reds() {
        Bind();
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
        std::vector<std::uint8_t> rgba(4 * static_cast<std::size_t>(Width()) * Height());
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glDeleteFramebuffers(1, &framebuffer);
        std::vector<std::uint8_t> reds;
        for (std::size_t i = 0; i < rgba.size(); i += 4) reds.push_back(rgba[i]);
        return reds;
    }
};

class TextureTest : public testing::Test {
protected:
    TextureTest() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
        window = GlWindow::OffScreen();
        gl::contextAlive = true;
    }

    /// Writes a block of one value.
    static void Fill(Texture& texture, Texture::Format format, int x, int y, int width, int height,
                     std::uint8_t value) {
        const std::size_t bytes = format == Texture::Format::Rgba ? 4 : 1;
        const std::vector<std::uint8_t> rows(bytes * width * height, value);
        texture.Update(x, y, width, height, rows.data());
    }

    std::unique_ptr<GlWindow> window;
};

TEST_F(TextureTest, BlocksReachTheCardInTheOrderWrittenOverZeros) {
    for (const Texture::Format format : {Texture::Format::Rgba, Texture::Format::OneChannel}) {
        ReadableTexture texture(4, 3, format);
        Fill(texture, format, 0, 0, 2, 2, 10);
        Fill(texture, format, 1, 1, 2, 1, 20);  // over part of the first
        EXPECT_THAT(texture.Reds(), ElementsAreArray<std::uint8_t>({10, 10, 0, 0, 10, 20, 20, 0, 0, 0, 0, 0}));

        // After the first draw, a block changes only its own pixels.
        Fill(texture, format, 3, 2, 1, 1, 30);
        EXPECT_THAT(texture.Reds(), ElementsAreArray<std::uint8_t>({10, 10, 0, 0, 10, 20, 20, 0, 0, 0, 0, 30}));
    }
}

TEST_F(TextureTest, ManyWaitingBlocksFoldIntoOneWithoutLosingAny) {
    const auto format = Texture::Format::OneChannel;
    ReadableTexture texture(3, 2, format);
    std::vector<std::uint8_t> expected(6, 0);
    // Three passes over the texture's pixels wait for longer than the whole texture is large.
    for (int pass = 1; pass <= 3; ++pass) {
        for (int pixel = 0; pixel < 5; ++pixel) {
            const auto value = static_cast<std::uint8_t>(pass * 10 + pixel);
            Fill(texture, format, pixel % 3, pixel / 3, 1, 1, value);
            expected[pixel] = value;
        }
    }
    EXPECT_THAT(texture.Reds(), ElementsAreArray(expected));
}

}  // namespace
}  // namespace engine
