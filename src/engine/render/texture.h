#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels that quads can be drawn with. Blocks written before a draw wait in memory and reach the graphics card when
/// the texture is next bound, so a texture can be made and filled without a GL context; after that only the card keeps
/// them. The first row of pixels is at v = 0.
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
    /// The same, taking the rows over rather than copying them.
    void Update(int x, int y, int blockWidth, int blockHeight, std::vector<std::uint8_t>&& rows);

    /// Binds the texture to the active texture unit, uploading whatever changed.
    void Bind() const;

protected:
    unsigned Id() const { return id; }

private:
    /// Tightly packed rows that the graphics card has not seen yet.
    struct Block {
        int x, y, width, height;
        std::vector<std::uint8_t> rows;
    };

    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }
    std::size_t WholeBytes() const { return static_cast<std::size_t>(BytesPerPixel()) * width * height; }
    /// Folds the waiting blocks into one that covers the texture, so that they never outgrow it.
    void MergeWaiting();

    int width;
    int height;
    Format format;
    Wrap wrap;

    mutable std::vector<Block> waiting;  // in the order written, later ones over earlier ones
    mutable std::size_t waitingBytes = 0;
    mutable unsigned id = 0;
};

}  // namespace engine
