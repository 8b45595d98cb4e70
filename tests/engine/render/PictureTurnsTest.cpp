/*
 * Tests mirroring and turning of SDL surfaces on tiny pictures written as rows of letters. Picture
 * turns letters into pixels and Letters reads them back, so expected results can be compared as
 * text. Mirror changes the surface in place, while Turn returns a new one, and the test frees
 * both.
 */
#include "engine/render/PictureTurns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A picture from rows of letters: r red, g green, b blue, '.' transparent.
SDL_Surface* Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are pitch bytes apart, which may be more than width × 4. RGBA32 keeps the bytes
            // in the order red, green, blue, alpha on every platform.
            auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            p[0] = c == 'r' ? 255 : 0;
            p[1] = c == 'g' ? 255 : 0;
            p[2] = c == 'b' ? 255 : 0;
            p[3] = c == '.' ? 0 : 255;
        }
    }
    // The caller owns the surface and frees it.
    return surface;
}

// Alpha is tested first, so a faint pixel reads as '.' whatever its colour. Thresholds near the
// middle let blended pixels still resolve to a letter; an opaque pixel with no strong channel
// becomes '?'.
std::vector<std::string> Letters(const SDL_Surface* surface) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface->h; ++y) {
        std::string row;
        for (int x = 0; x < surface->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            row += p[3] < 128 ? '.' : p[0] > 128 ? 'r' : p[1] > 128 ? 'g' : p[2] > 128 ? 'b' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(PictureTurnsTest, MirrorsAcrossEitherAxis) {
    struct Case {
        bool horizontally;
        bool vertically;
        std::vector<std::string> expected;
    };
    // The picture has no symmetry, so each of the four combinations gives a different result and
    // swapped flags would show.
    const std::vector<Case> cases{
        {true, false, {"grr", "..b"}},
        {false, true, {"b..", "rrg"}},
        {true, true, {"..b", "grr"}},
        {false, false, {"rrg", "b.."}},
    };
    for (const Case& c : cases) {
        SDL_Surface* picture = Picture({"rrg", "b.."});
        engine::PictureTurns::Mirror(picture, c.horizontally, c.vertically);
        EXPECT_EQ(Letters(picture), c.expected) << c.horizontally << c.vertically;
        SDL_FreeSurface(picture);
    }
}

TEST(PictureTurnsTest, QuarterTurnsMovePixelsExactly) {
    struct Case {
        double angle;
        std::vector<std::string> expected;
    };
    // Clockwise on the screen (y down): the top row becomes the right column.
    const std::vector<Case> cases{
        {90.0, {"br", ".r", ".g"}},
        {-90.0, {"g.", "r.", "rb"}},
        {180.0, {"..b", "grr"}},
    };
    for (const Case& c : cases) {
        SDL_Surface* picture = Picture({"rrg", "b.."});
        SDL_Surface* turned = engine::PictureTurns::Turn(picture, c.angle);
        ASSERT_NE(turned, nullptr);
        EXPECT_EQ(Letters(turned), c.expected) << c.angle;
        SDL_FreeSurface(turned);
        SDL_FreeSurface(picture);
    }
}

// A corner pixel's centre is 2.5 from the middle along both axes, outside the turned square, which
// reaches only 2.83 along either axis. The pixels at 2,2 and 3,3 touch the centre from opposite
// sides, so a shifted picture is more likely to show.
TEST(PictureTurnsTest, ATurnedBoxHoldsThePictureAroundTheSameCentre) {
    SDL_Surface* picture = Picture({"rrrr", "rrrr", "rrrr", "rrrr"});
    SDL_Surface* turned = engine::PictureTurns::Turn(picture, 45.0);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->w, 6) << "4 × √2 = 5.66";
    EXPECT_EQ(turned->h, 6);
    const std::vector<std::string> letters = Letters(turned);
    EXPECT_EQ(letters[0][0], '.') << "the corners of the box stay clear";
    EXPECT_EQ(letters[2][2], 'r') << "the middle is the picture";
    EXPECT_EQ(letters[3][3], 'r');
    SDL_FreeSurface(turned);
    SDL_FreeSurface(picture);
}

}  // namespace
