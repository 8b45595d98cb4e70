/*
 * Mirrors pictures in place and turns them into a new surface, working directly on bytes. Turn
 * visits each target pixel, maps it back into the source and lets Sample blend the neighbours
 * there, so the result has no holes. Pictures must have 4 bytes per pixel with alpha in the
 * fourth.
 */
#include "engine/render/PictureTurns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::uint8_t* PixelAt(SDL_Surface* picture, int x, int y) {
    // Rows are pitch bytes apart, which can be more than w * 4.
    return static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
}

const std::uint8_t* PixelAt(const SDL_Surface* picture, int x, int y) {
    return static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
}

// Bilinear sample at (x, y) in pixel units (pixel centres at .5). Points outside the
// picture are transparent; colours are weighted by alpha so no dark fringe appears.
void Sample(const SDL_Surface* source, double x, double y, std::uint8_t* out) {
    // Moves pixel centres onto whole numbers: x = 2.5 falls fully on pixel 2, while x = 3.0 is
    // shared equally by pixels 2 and 3.
    const double fx = x - 0.5;
    const double fy = y - 0.5;
    // A plain cast would round towards zero and turn -0.3 into 0 instead of -1.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0;
    const double ty = fy - y0;
    double alpha = 0.0;
    double colour[3] = {0.0, 0.0, 0.0};
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const int sx = x0 + dx;
            const int sy = y0 + dy;
            if (sx < 0 || sy < 0 || sx >= source->w || sy >= source->h) continue;
            const double weight = (dx == 0 ? 1.0 - tx : tx) * (dy == 0 ? 1.0 - ty : ty);
            const std::uint8_t* pixel = PixelAt(source, sx, sy);
            const double a = weight * pixel[3];
            alpha += a;
            for (int c = 0; c < 3; ++c) colour[c] += a * pixel[c];
        }
    }
    // Nothing visible here; returning now also avoids dividing by zero below.
    if (alpha <= 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    // Dividing by alpha undoes the weighting. An opaque 255 half blended with a transparent pixel
    // keeps colour 255 and gets alpha 128.
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[c] / alpha, 0.0, 255.0)));
    out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 255.0)));
}

}  // namespace

void PictureTurns::Mirror(SDL_Surface* picture, bool horizontally, bool vertically) {
    if (picture == nullptr) return;
    if (horizontally) {
        for (int y = 0; y < picture->h; ++y) {
            // Stops at the middle, or the pixels would be swapped back. With width 5, columns 0
            // and 1 trade with 4 and 3, and column 2 stays.
            for (int x = 0; x < picture->w / 2; ++x)
                std::swap_ranges(PixelAt(picture, x, y), PixelAt(picture, x, y) + 4,
                                 PixelAt(picture, picture->w - 1 - x, y));
        }
    }
    if (vertically) {
        for (int y = 0; y < picture->h / 2; ++y)
            std::swap_ranges(PixelAt(picture, 0, y), PixelAt(picture, 0, y) + picture->w * 4,
                             PixelAt(picture, 0, picture->h - 1 - y));
    }
}

// The source must not be null. The caller owns the returned surface; it is null when SDL cannot
// create one.
SDL_Surface* PictureTurns::Turn(const SDL_Surface* source, double angleClockwise) {
    const double radians = angleClockwise * kPi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double width = source->w;
    const double height = source->h;
    // The small allowance absorbs rounding in cos and sin: 100 × 50 turned by 90 degrees would
    // otherwise come out 51 wide instead of 50.
    const auto side = [](double reach) { return std::max(1, static_cast<int>(std::ceil(reach - 1e-6))); };
    const int turnedWidth = side(std::fabs(width * cosine) + std::fabs(height * sine));
    const int turnedHeight = side(std::fabs(width * sine) + std::fabs(height * cosine));
    SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, turnedWidth, turnedHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (turned == nullptr) return nullptr;
    const double sourceCentreX = width * 0.5;
    const double sourceCentreY = height * 0.5;
    const double turnedCentreX = turnedWidth * 0.5;
    const double turnedCentreY = turnedHeight * 0.5;
    for (int y = 0; y < turnedHeight; ++y) {
        for (int x = 0; x < turnedWidth; ++x) {
            // Undo the turn: x' = x cos - y sin, y' = x sin + y cos about the centres.
            const double dx = x + 0.5 - turnedCentreX;
            const double dy = y + 0.5 - turnedCentreY;
            // At 90 degrees a target pixel right of the centre reads from above the source centre,
            // so the top edge ends up on the right.
            const double sx = sourceCentreX + dx * cosine + dy * sine;
            const double sy = sourceCentreY - dx * sine + dy * cosine;
            Sample(source, sx, sy, PixelAt(turned, x, y));
        }
    }
    return turned;
}

}  // namespace engine
