/*
 * Checks the software blitter's pixel arithmetic and its limits on small surfaces held in memory,
 * without a window or renderer. Blending is compared with values worked out by hand, and the
 * rounding must match exactly. Fills are then compared with blits, so both follow one formula. The
 * other tests count or sample changed pixels to show that clips, surface edges and the visible
 * spans of each row bound what is written. Most targets start out grey, so an untouched pixel is
 * easy to recognise.
 */
#include "engine/render/SoftwareBlitter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// Owns an SDL surface filled with one colour and frees it at the end of its scope. The RGBA32
// format puts the bytes in memory as red, green, blue, alpha on every machine, so At and Set can
// index them directly.
struct Surface {
    explicit Surface(int width, int height, Pixel fill)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) Set(x, y, fill);
        }
    }
    ~Surface() { SDL_FreeSurface(surface); }
    Pixel At(int x, int y) const {
        // Rows are found through the pitch, which may be larger than width × 4. Coordinates are
        // not checked and must be inside the surface.
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Pixel pixel) {
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        for (int c = 0; c < 4; ++c) p[c] = pixel[c];
    }
    // Lends the pixels without copying them, so the surface has to outlive the returned source.
    // The row spans are left unset here; a test that wants them fills them in.
    engine::SoftwareBlitter::Source AsSource() const {
        return {static_cast<const std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
    }
    SDL_Surface* surface;
};

constexpr Pixel kGrey{100, 100, 100, 255};

// One row of pixels over grey, worked out by hand: out = (src × a + grey × (255 − a)) / 255
// rounded to nearest; alpha a + 255 × (255 − a) / 255 = 255 over an opaque target.
TEST(SoftwareBlitterTest, BlendsEachPixelOverTheTargetWithExactRounding) {
    struct Case {
        Pixel source;
        Pixel expected;
    };
    const std::vector<Case> cases{
        {{255, 0, 0, 0}, kGrey},                     // transparent: untouched
        {{255, 0, 0, 255}, {255, 0, 0, 255}},        // opaque: copied
        {{255, 0, 0, 128}, {178, 50, 50, 255}},      // (255·128 + 100·127) / 255 = 177.8
        {{0, 0, 255, 64}, {75, 75, 139, 255}},       // (100·191) / 255 = 74.9; (255·64 + 100·191) / 255 = 138.9
        {{200, 200, 200, 1}, {100, 100, 100, 255}},  // (200 + 100·254) / 255 = 100.4
        {{10, 20, 30, 254}, {10, 20, 30, 255}},      // (10·254 + 100) / 255 = 10.35
    };
    // Repeated so that the row has full groups of four and a remainder of three.
    const int width = static_cast<int>(cases.size()) * 3 + 1;
    Surface source(width, 1, {0, 0, 0, 0});
    // Six cases three times over fill 18 of the 19 pixels, and each case lands at different places
    // within the groups of four. The last pixel stays transparent, so the target must still be
    // grey there.
    for (int x = 0; x < width - 1; ++x) source.Set(x, 0, cases[static_cast<std::size_t>(x) % cases.size()].source);
    Surface target(width, 1, kGrey);
    // The final false asks for blending by alpha; the tests that pass true have fully opaque
    // sources, which are copied.
    engine::SoftwareBlitter::Blit(source.AsSource(), target.surface, 0, 0, {0, 0, width, 1}, false);
    for (int x = 0; x < width - 1; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(target.At(x, 0), cases[static_cast<std::size_t>(x) % cases.size()].expected);
    }
    EXPECT_EQ(target.At(width - 1, 0), kGrey);
}

TEST(SoftwareBlitterTest, AHalfTransparentTargetKeepsItsShareOfAlpha) {
    Surface source(1, 1, {0, 0, 0, 128});
    Surface target(1, 1, {0, 0, 0, 100});
    engine::SoftwareBlitter::Blit(source.AsSource(), target.surface, 0, 0, {0, 0, 1, 1}, false);
    EXPECT_EQ(target.At(0, 0)[3], 178) << "128 + 100 × 127 / 255 = 177.8";
}

TEST(SoftwareBlitterTest, OnlyThePartInsideTheClipChanges) {
    struct Case {
        const char* what;
        int x, y;
        SDL_Rect clip;
        int changed;  // pixels of the 6 × 4 target that become red
    };
    // The 2 × 2 source loses what falls outside: at x −1 one column of two pixels remains, at 5, 3
    // a single pixel does, and at x 7 it lies wholly past the 6-pixel width.
    const std::vector<Case> cases{
        {"inside", 1, 1, {0, 0, 6, 4}, 4},
        {"over the left edge", -1, 0, {0, 0, 6, 4}, 2},
        {"over the bottom right corner", 5, 3, {0, 0, 6, 4}, 1},
        {"clipped to one column", 0, 0, {1, 0, 1, 4}, 2},
        {"outside", 7, 0, {0, 0, 6, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface source(2, 2, {255, 0, 0, 255});
        Surface target(6, 4, kGrey);
        engine::SoftwareBlitter::Blit(source.AsSource(), target.surface, c.x, c.y, c.clip, true);
        int red = 0;
        for (int y = 0; y < 4; ++y) {
            // Grey has red 100, so a red value of 255 can come from the source alone.
            for (int x = 0; x < 6; ++x) red += target.At(x, y)[0] == 255 ? 1 : 0;
        }
        EXPECT_EQ(red, c.changed);
    }
}

// A see-through colour filled over an area gives each pixel what blitting one pixel of that
// colour gives it, inside the area and the clip only; rows of 7 have full groups of four
// and a remainder.
TEST(SoftwareBlitterTest, AFillBlendsLikeABlitOfItsColourInsideAreaAndClip) {
    struct Case {
        const char* what;
        Pixel colour;
        SDL_Rect area;
        SDL_Rect clip;
    };
    const std::vector<Case> cases{
        {"half dark over everything", {0, 0, 0, 153}, {0, 0, 7, 3}, {0, 0, 7, 3}},
        {"red over a part", {255, 0, 0, 128}, {2, 1, 4, 2}, {0, 0, 7, 3}},
        {"cut by the clip", {10, 20, 30, 64}, {0, 0, 7, 3}, {1, 0, 3, 2}},
        {"opaque is copied", {1, 2, 3, 255}, {0, 0, 7, 3}, {0, 0, 7, 3}},
        {"past the edges", {0, 0, 0, 153}, {-3, -2, 20, 20}, {0, 0, 7, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface target(7, 3, kGrey);
        engine::SoftwareBlitter::Fill(target.surface, c.area, c.clip, c.colour.data());
        Surface one(1, 1, c.colour);
        Surface expected(1, 1, kGrey);
        // The expected colour is not written down but made by blending one pixel over the same
        // grey, so fill and blit have to agree to the last bit.
        engine::SoftwareBlitter::Blit(one.AsSource(), expected.surface, 0, 0, {0, 0, 1, 1}, false);
        SDL_Rect changed;
        // Every case overlaps its clip, so this is always a real area. "Red over a part" gives 4 ×
        // 2 = 8 pixels and "cut by the clip" 3 × 2 = 6, while "past the edges" shrinks to the
        // whole 7 × 3 target.
        SDL_IntersectRect(&c.area, &c.clip, &changed);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 7; ++x) {
                const SDL_Point point{x, y};
                const bool inside = SDL_PointInRect(&point, &changed) == SDL_TRUE;
                EXPECT_EQ(target.At(x, y), inside ? expected.At(0, 0) : kGrey) << x << "," << y;
            }
        }
    }
}

TEST(SoftwareBlitterTest, SpansCoverEachRowsVisiblePixelsAndLimitTheCopy) {
    // Rows of a 5-pixel picture: '#' visible (even barely), '.' fully transparent.
    const std::vector<std::string> rows{".##..", ".....", "#...#", "#####"};
    Surface source(5, 4, {0, 0, 0, 0});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Alpha 1 is the faintest visible pixel, and it must count towards a span as much as
            // an opaque one.
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') source.Set(x, y, {255, 0, 0, 1});
        }
    }
    const std::vector<engine::SoftwareBlitter::RowSpan> spans = engine::SoftwareBlitter::VisibleSpans(source.surface);
    ASSERT_EQ(spans.size(), 4u);
    // Each span runs from the first visible pixel up to, but not including, its end: ".##.." gives
    // 1 to 3. A row with nothing visible gives 5, 5, the width twice, so it holds no pixels.
    const std::vector<std::pair<int, int>> expected{{1, 3}, {5, 5}, {0, 5}, {0, 5}};
    for (std::size_t y = 0; y < spans.size(); ++y) {
        EXPECT_EQ(spans[y].first, expected[y].first) << "row " << y;
        EXPECT_EQ(spans[y].end, expected[y].second) << "row " << y;
    }

    // An opaque copy with spans writes only inside them.
    Surface opaque(5, 4, {0, 0, 255, 255});
    Surface target(5, 4, kGrey);
    engine::SoftwareBlitter::Source limited = opaque.AsSource();
    // Only a pointer is stored, so the vector must stay alive and unchanged until the blit is
    // done, with one entry for each source row.
    limited.rows = spans.data();
    engine::SoftwareBlitter::Blit(limited, target.surface, 0, 0, {0, 0, 5, 4}, true);
    EXPECT_EQ(target.At(0, 0), kGrey);
    EXPECT_EQ(target.At(1, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(target.At(2, 1), kGrey) << "an empty row";
    EXPECT_EQ(target.At(2, 2), (Pixel{0, 0, 255, 255})) << "a span covers what lies between its ends";
}

}  // namespace
