// The first frame of a screenshot run already shows the level, although the game loads
// it through a data scene over its first frames.
#include "tests/support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

// The point must lie inside the picture. Rows are stepped by pitch, the length of a row in bytes,
// which can be more than width times pixel size because of padding. The pixel's bytes are copied
// into a zeroed value, so formats of fewer than four bytes leave no stray bits and no unaligned
// read occurs.
Rgb PixelAt(SDL_Surface* picture, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * picture->format->BytesPerPixel, picture->format->BytesPerPixel);
    SDL_GetRGB(value, picture->format, &r, &g, &b);
    return {r, g, b};
}

TEST(ScreenshotFrameTest, FrameOneShowsTheLevel) {
    test::TempFolder temp;
    const std::string picture = (temp / "first.png").string();
    const std::string command = std::string(BRASSWING_EXECUTABLE) + " --screenshot " + picture + " --data-dir " +
                                (temp / "data").string() + " > /dev/null 2>&1";
    // Stops the test if the run fails, since there would be no picture to load.
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* frame = IMG_Load(picture.c_str());
    ASSERT_NE(frame, nullptr) << IMG_GetError();

    // A blank frame is the letterbox colour (24, 18, 14) everywhere.
    int blank = 0;
    int samples = 0;
    // Samples a grid 80 pixels apart, at x = 30, 110, 190 and so on. One blank point is enough to
    // fail.
    for (int y = 40; y < frame->h; y += 80) {
        for (int x = 30; x < frame->w; x += 80) {
            const Rgb pixel = PixelAt(frame, x, y);
            ++samples;
            if (pixel.r == 24 && pixel.g == 18 && pixel.b == 14) ++blank;
        }
    }
    EXPECT_EQ(blank, 0) << "of " << samples << " points";
    // The coin and grass points are fixed pixels, so moving the HUD or resizing the frame means
    // choosing them again.
    const Rgb coin = PixelAt(frame, 40, 38);
    EXPECT_GT(coin.r, 200) << "the gold coin of the HUD";
    EXPECT_GT(coin.g, 150);
    EXPECT_LT(coin.b, 120);
    const Rgb grass = PixelAt(frame, 500, 570);
    EXPECT_GT(grass.g, grass.r) << "the field beside the lanes";
    EXPECT_GT(grass.g, grass.b);
    SDL_FreeSurface(frame);
}

}  // namespace
