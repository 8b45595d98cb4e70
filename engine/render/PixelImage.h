#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An 8-bit RGBA picture in memory, rows top to bottom, straight (not premultiplied) alpha.
// Sprite recipes are rasterised into it before they become textures, so it is also what
// tests sample.
class PixelImage {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        constexpr bool operator==(const Pixel&) const = default;
    };
    static_assert(sizeof(Pixel) == 4, "pixels are handed to SDL as packed RGBA bytes");

    PixelImage() = default;
    PixelImage(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }

    // Points outside the picture read as fully transparent.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel pixel);

    // Tightly packed R, G, B, A bytes, width × 4 bytes per row.
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(m_pixels.data()); }
    int pitch() const { return m_width * 4; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace engine
