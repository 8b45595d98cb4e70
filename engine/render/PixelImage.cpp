/*
 * Bounds-checked pixel access over one row-major vector, where negative sizes become zero and give
 * an empty picture.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>

namespace engine {

PixelImage::PixelImage(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {}

PixelImage::Pixel PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    // Row y starts y × width pixels in: with width 10, point (3, 2) is element 23.
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void PixelImage::Set(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = pixel;
}

}  // namespace engine
