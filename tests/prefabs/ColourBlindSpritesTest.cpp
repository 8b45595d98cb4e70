// The twelve unit types, the six enemies and the four skill icons can be told apart by a
// player who sees no colour, or who has no red or no green cones: every pair still differs
// clearly once the pictures are turned grey or passed through a simulation of
// deuteranopia and protanopia.
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/SpriteRecipeLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Full-severity dichromacy in linear RGB (Machado, Oliveira and Fernandes, "A
// physiologically-based model for simulation of color vision deficiency", 2009).
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

enum class Sight { Grey, Deuteranopia, Protanopia };
constexpr std::array kSights{Sight::Grey, Sight::Deuteranopia, Sight::Protanopia};
const char* Name(Sight sight) {
    switch (sight) {
        case Sight::Grey:
            return "grey";
        case Sight::Deuteranopia:
            return "deuteranopia";
        case Sight::Protanopia:
            return "protanopia";
    }
    return "";
}

// A pixel as a viewer sees it, in CIE L*a*b*.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

double ToLinear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double LabF(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }

Lab Seen(std::array<double, 3> srgb, Sight sight) {
    std::array<double, 3> rgb{ToLinear(srgb[0]), ToLinear(srgb[1]), ToLinear(srgb[2])};
    if (sight != Sight::Grey) {
        const Matrix& m = sight == Sight::Protanopia ? kProtanopia : kDeuteranopia;
        const std::array<double, 3> in = rgb;
        for (int row = 0; row < 3; ++row)
            rgb[row] = std::clamp(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2], 0.0, 1.0);
    }
    // sRGB primaries, D65 white.
    const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
    const double fy = LabF(y);
    if (sight == Sight::Grey) return {116.0 * fy - 16.0, 0.0, 0.0};
    const double fx = LabF(x / 0.95047);
    const double fz = LabF(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// What the pictures are compared on: a pixel differs clearly when its colour difference
// (CIE76 ΔE) is over 20 — about ten times the smallest difference anyone notices, so
// obvious at a glance — and a pair is told apart when such pixels cover more than 5 % of
// the two sprites' joint area, the size of a gun's barrel or a helmet at play size. The
// pictures are compared at half size so that hairlines, which vanish on a phone, do not
// count.
constexpr double kClearlyDifferentDeltaE = 20.0;
constexpr double kToldApartShare = 0.05;
constexpr int kShrink = 2;
// The neutral grey of the board the sprites stand on.
constexpr double kGround = 0.5;

// A sprite placed by its pivot at the centre of a square canvas over the ground, shrunk
// by kShrink in each direction with a box filter.
struct Placed {
    std::vector<std::array<double, 3>> colour;  // sRGB 0..1, over the ground
    std::vector<double> coverage;               // 0..1
};

Placed Place(const engine::SpriteRecipe& recipe, int canvas) {
    const engine::PixelImage image = engine::SpriteRasterizer::Rasterize(recipe);
    const int side = canvas / kShrink;
    const int offsetX = canvas / 2 - static_cast<int>(std::lround(recipe.pivotX * image.width()));
    const int offsetY = canvas / 2 - static_cast<int>(std::lround(recipe.pivotY * image.height()));
    Placed placed{std::vector<std::array<double, 3>>(static_cast<std::size_t>(side * side), {0, 0, 0}),
                  std::vector<double>(static_cast<std::size_t>(side * side), 0)};
    constexpr double kPerCell = 1.0 / (kShrink * kShrink);
    for (int y = 0; y < canvas; ++y) {
        for (int x = 0; x < canvas; ++x) {
            const engine::PixelImage::Pixel pixel = image.At(x - offsetX, y - offsetY);
            const double alpha = pixel.a / 255.0;
            const auto cell = static_cast<std::size_t>((y / kShrink) * side + x / kShrink);
            const std::array<std::uint8_t, 3> bytes{pixel.r, pixel.g, pixel.b};
            for (int c = 0; c < 3; ++c)
                placed.colour[cell][c] += (bytes[c] / 255.0 * alpha + kGround * (1 - alpha)) * kPerCell;
            placed.coverage[cell] += alpha * kPerCell;
        }
    }
    return placed;
}

// The share of the two sprites' joint area where they look clearly different.
double Difference(const Placed& first, const Placed& second, Sight sight) {
    int area = 0;
    int different = 0;
    for (std::size_t i = 0; i < first.coverage.size(); ++i) {
        if (first.coverage[i] < 0.5 && second.coverage[i] < 0.5) continue;
        ++area;
        if (DeltaE(Seen(first.colour[i], sight), Seen(second.colour[i], sight)) > kClearlyDifferentDeltaE) ++different;
    }
    return area == 0 ? 0.0 : static_cast<double>(different) / area;
}

// Room for any sprite of the group around its pivot.
int CanvasFor(const std::vector<const engine::SpriteRecipe*>& recipes) {
    int largest = 0;
    for (const engine::SpriteRecipe* recipe : recipes) largest = std::max({largest, recipe->width, recipe->height});
    return (2 * largest + kShrink - 1) / kShrink * kShrink;
}

// The smallest share over every pair of the sprites, for each sight, naming the pair.
void ExpectEveryPairToldApart(const std::vector<const engine::SpriteRecipe*>& recipes) {
    const int canvas = CanvasFor(recipes);
    std::vector<Placed> placed;
    for (const engine::SpriteRecipe* recipe : recipes) placed.push_back(Place(*recipe, canvas));
    for (const Sight sight : kSights) {
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            for (std::size_t j = i + 1; j < recipes.size(); ++j) {
                EXPECT_GT(Difference(placed[i], placed[j], sight), kToldApartShare)
                    << recipes[i]->name << " and " << recipes[j]->name << " look alike in " << Name(sight);
            }
        }
    }
}

class ColourBlindSpritesTest : public ::testing::TestWithParam<std::vector<std::string>> {
protected:
    static void SetUpTestSuite() {
        library = std::make_unique<engine::SpriteRecipeLibrary>();
        library->LoadFolder(std::filesystem::path(std::getenv("BRASSWING_ASSETS")) / "sprites");
    }
    static void TearDownTestSuite() { library.reset(); }
    static std::unique_ptr<engine::SpriteRecipeLibrary> library;
};

std::unique_ptr<engine::SpriteRecipeLibrary> ColourBlindSpritesTest::library;

TEST_P(ColourBlindSpritesTest, EveryPairDiffersClearlyWithoutColour) {
    std::vector<const engine::SpriteRecipe*> recipes;
    for (const std::string& name : GetParam()) {
        recipes.push_back(library->Find(name));
        ASSERT_NE(recipes.back(), nullptr) << "no sprite " << name;
    }
    ExpectEveryPairToldApart(recipes);
}

std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
    return names;
}

INSTANTIATE_TEST_SUITE_P(Sprites, ColourBlindSpritesTest,
                         ::testing::Values(Numbered("chicken_", 12),
                                           std::vector<std::string>{"enemy_grunt", "enemy_runner", "enemy_brute",
                                                                    "enemy_armored", "enemy_bomber", "enemy_warlord"},
                                           std::vector<std::string>{"skill_freeze", "skill_fireball", "skill_missile",
                                                                    "skill_slow"}));

// The measure itself: a disc that only changes hue is one sprite to these eyes, while a
// change of shape, or of lightness, shows.
engine::SpriteRecipe Disc(engine::Color colour, float radius) {
    engine::RecipeShape disc;
    disc.kind = engine::RecipeShape::Kind::Circle;
    disc.center = {50, 50};
    disc.radii = {radius, radius};
    disc.fill = engine::RecipePaint::Solid(colour);
    engine::SpriteRecipe recipe;
    recipe.name = "disc";
    recipe.width = 100;
    recipe.height = 100;
    recipe.shapes = {disc};
    return recipe;
}

TEST(ColourBlindMeasure, AnotherHueIsNotEnoughButShapeAndLightnessAre) {
    // A lime and a yellow far apart to most eyes (ΔE 62) that all three views see as one
    // colour (ΔE under 8).
    const engine::SpriteRecipe yellow = Disc(engine::Color::FromBytes(248, 216, 40), 40);
    const engine::SpriteRecipe lime = Disc(engine::Color::FromBytes(120, 248, 40), 40);
    const engine::SpriteRecipe smallYellow = Disc(engine::Color::FromBytes(248, 216, 40), 25);
    const engine::SpriteRecipe darkYellow = Disc(engine::Color::FromBytes(120, 100, 20), 40);
    const int canvas = CanvasFor({&yellow});
    const Placed yellowDisc = Place(yellow, canvas);
    for (const Sight sight : {Sight::Grey, Sight::Deuteranopia, Sight::Protanopia}) {
        EXPECT_LT(Difference(yellowDisc, Place(lime, canvas), sight), kToldApartShare) << Name(sight);
        EXPECT_GT(Difference(yellowDisc, Place(smallYellow, canvas), sight), kToldApartShare) << Name(sight);
        EXPECT_GT(Difference(yellowDisc, Place(darkYellow, canvas), sight), kToldApartShare) << Name(sight);
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
