#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels that quads can be drawn with. They are kept in memory until the first draw hands them to the graphics card,
/// so a texture can be made and filled without a GL context; after that only the blocks written since the last draw
/// are kept. The first row of pixels is at v = 0.
class Texture {
public:
    enum class Format {
        Rgba,        // four bytes a pixel, premultiplied by alpha
        OneChannel,  // one byte a pixel, for distance fields
    };
    enum class Wrap { Clamp, Repeat };

    /// Starts with every byte zero.
    Texture(int width, int height, Format format = Format::Rgba, Wrap wrap = Wrap::Clamp);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }

    /// Overwrites a block of pixels with tightly packed rows. Throws when the block does not fit.
    void Update(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* rows);

    /// Binds the texture to the active texture unit, uploading whatever changed.
    void Bind() const;

protected:
    unsigned Id() const { return id; }

private:
    struct Block {
        int x, y, width, height;
        std::vector<std::uint8_t> rows;
    };

    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

    int width;
    int height;
    Format format;
    Wrap wrap;

    mutable std::vector<std::uint8_t> pixels;  // the whole picture, until it is first uploaded
    mutable std::vector<Block> pending;        // what changed since, in the order written
    mutable unsigned id = 0;
};

}  // namespace engine
