/*
 * Draws small recipes built in code and probes single pixels of the resulting image, then tests
 * the signed distance function on its own. The helpers build one shape each and Canvas wraps them
 * into a recipe, so no recipe file is needed. Probed pixels are picked just inside or outside a
 * computed edge; a pixel at x covers x to x + 1, which matters when choosing one. Distances are
 * negative inside a shape and positive outside.
 */
#include "engine/render/SpriteRasterizer.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::PixelImage;
using engine::RecipePaint;
using engine::RecipeShape;
using engine::SpriteRasterizer;
using engine::SpriteRecipe;

const Color kRed = Color::FromBytes(255, 0, 0);
const Color kBlue = Color::FromBytes(0, 0, 255);

// A circle has no kind-specific size field here: it is given two equal radii.
RecipeShape Circle(float x, float y, float radius, Color color) {
    RecipeShape shape;
    shape.kind = RecipeShape::Kind::Circle;
    shape.center = {x, y};
    shape.radii = {radius, radius};
    shape.fill = RecipePaint::Solid(color);
    return shape;
}

// Takes half sizes, so Rect(20, 20, 15, 15) spans 5 to 35 on both axes.
RecipeShape Rect(float x, float y, float halfWidth, float halfHeight, Color color) {
    RecipeShape shape;
    shape.kind = RecipeShape::Kind::RoundedRect;
    shape.center = {x, y};
    shape.radii = {halfWidth, halfHeight};
    shape.fill = RecipePaint::Solid(color);
    return shape;
}

SpriteRecipe Canvas(int width, int height, std::vector<RecipeShape> shapes) {
    SpriteRecipe recipe;
    recipe.name = "test";
    recipe.width = width;
    recipe.height = height;
    recipe.shapes = std::move(shapes);
    return recipe;
}

TEST(SpriteRasterizer, FillsInsideAndLeavesOutsideTransparentWithASoftEdge) {
    // The right edge lies at 20 + 10.25 = 30.25, so pixel 30 is covered for about a quarter of its
    // width. A whole-number radius would put the edge between two pixels and leave nothing partial
    // to see there.
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 40, {Circle(20, 20, 10.25f, kRed)}));
    ASSERT_EQ(image.width(), 40);
    ASSERT_EQ(image.height(), 40);
    EXPECT_EQ(image.At(20, 20), (PixelImage::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(2, 2).a, 0);
    // The edge runs through this pixel: partly covered, not hard-cut.
    const int edgeAlpha = image.At(30, 20).a;
    EXPECT_GT(edgeAlpha, 0);
    EXPECT_LT(edgeAlpha, 255);
}

TEST(SpriteRasterizer, LaterShapesCoverEarlierOnes) {
    const PixelImage image =
        SpriteRasterizer::Rasterize(Canvas(40, 40, {Rect(20, 20, 15, 15, kRed), Circle(20, 20, 5, kBlue)}));
    EXPECT_EQ(image.At(20, 20), (PixelImage::Pixel{0, 0, 255, 255}));
    // Still red: the point is inside the rectangle, but about 17 pixels from the centre of a
    // circle of radius 5.
    EXPECT_EQ(image.At(8, 8), (PixelImage::Pixel{255, 0, 0, 255}));
}

TEST(SpriteRasterizer, OutlineIsCentredOnTheEdge) {
    RecipeShape circle = Circle(20, 20, 12, kRed);
    circle.outline = RecipePaint::Solid(kBlue);
    // Half of the 4 pixels falls on each side of the radius 12 edge, so the band runs from 10 to
    // 14, which is x 30 to 34 on this row. Pixel 32 is in its middle and pixel 35 past its end.
    circle.outlineWidth = 4;
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 40, {circle}));
    EXPECT_EQ(image.At(20, 20), (PixelImage::Pixel{255, 0, 0, 255})) << "inside stays the fill colour";
    EXPECT_EQ(image.At(32, 20), (PixelImage::Pixel{0, 0, 255, 255})) << "on the edge is the outline";
    EXPECT_EQ(image.At(35, 20).a, 0) << "beyond half the outline width is empty";
}

TEST(SpriteRasterizer, OutlineWithoutFillIsARing) {
    RecipeShape ring = Circle(20, 20, 12, kRed);
    // An empty paint draws nothing, so the red given to the helper is gone and the centre stays
    // transparent.
    ring.fill = {};
    ring.outline = RecipePaint::Solid(kBlue);
    ring.outlineWidth = 4;
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 40, {ring}));
    EXPECT_EQ(image.At(20, 20).a, 0);
    EXPECT_EQ(image.At(32, 20), (PixelImage::Pixel{0, 0, 255, 255}));
}

TEST(SpriteRasterizer, ScaleEnlargesThePicture) {
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 30, {Circle(20, 15, 10, kRed)}), 2.0f);
    EXPECT_EQ(image.width(), 80);
    EXPECT_EQ(image.height(), 60);
    EXPECT_EQ(image.At(40, 30).a, 255);
    // The scaled centre is 40 and the edge is at 60, so 62 is just outside. The centre test alone
    // would also pass if only the image size had been scaled.
    EXPECT_EQ(image.At(40 + 22, 30).a, 0) << "a radius of 10 canvas pixels is 20 texture pixels";
}

TEST(SpriteRasterizer, VerticalGradientRunsFromTopToBottomOfTheShape) {
    // Half sizes of 20 make the rectangle fill the canvas, so the image's first and last rows are
    // also the ends of the gradient.
    RecipeShape rect = Rect(20, 20, 20, 20, kRed);
    rect.fill = {RecipePaint::Kind::Vertical, kRed, kBlue, 0.5f, 0.5f};
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 40, {rect}));
    EXPECT_GT(image.At(20, 0).r, 240);
    EXPECT_GT(image.At(20, 39).b, 240);
    // Row 20 is half a pixel below the exact middle, and one row changes red by about 6, hence the
    // tolerance of 8.
    EXPECT_NEAR(image.At(20, 20).r, 127, 8);
}

TEST(SpriteRasterizer, RotationTurnsTheShapeAboutItsPlacement) {
    RecipeShape bar = Rect(20, 20, 18, 3, kRed);
    // Unturned, the bar spans x 2 to 38 and y 17 to 23. A quarter turn about its own centre swaps
    // the two ranges, so (20, 4) becomes filled and (4, 20) empty, the reverse of the picture
    // without the transform.
    bar.transform = RecipeShape::Affine::Make({20, 20}, 90.0f, 1.0f, false, {20, 20});
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 40, {bar}));
    EXPECT_EQ(image.At(20, 4).a, 255) << "a wide bar turned a quarter is tall";
    EXPECT_EQ(image.At(4, 20).a, 0);
}

TEST(SpriteRasterizer, OpacityScalesAlpha) {
    RecipeShape circle = Circle(20, 20, 10, kRed);
    circle.opacity = 0.5f;
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 40, {circle}));
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(image.At(20, 20).a, 128, 1);
}

TEST(SpriteRasterizer, TransparentPixelsNextToTheShapeCarryItsColour) {
    const PixelImage image = SpriteRasterizer::Rasterize(Canvas(40, 40, {Rect(20, 20, 10, 10, kBlue)}));
    // The rectangle ends at y = 30, which puts row 31 fully outside it.
    const PixelImage::Pixel outside = image.At(20, 31);
    EXPECT_EQ(outside.a, 0);
    EXPECT_EQ(outside.b, 255) << "filtered scaling then blends toward blue, not black";
}

// `inside` and `outside` are points in the shape's own coordinates. They sit near the edge where
// they can, such as (9, 0) for an ellipse reaching to 10.
struct DistanceCase {
    const char* name;
    RecipeShape shape;
    RecipeShape::Point inside;
    RecipeShape::Point outside;
};

RecipeShape Polygon() {
    RecipeShape shape;
    shape.kind = RecipeShape::Kind::Polygon;
    // The first point is not repeated; the last one joins back to it.
    shape.points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    return shape;
}

RecipeShape Capsule() {
    RecipeShape shape;
    shape.kind = RecipeShape::Kind::Capsule;
    shape.center = {0, 0};
    shape.end = {10, 0};
    // For a capsule `corner` is the radius around the segment from `center` to `end`. So (11, 0),
    // 1 past the end, is inside, while (5, 3), 3 away from the segment, is outside.
    shape.corner = 2;
    return shape;
}

RecipeShape Ellipse() {
    RecipeShape shape;
    shape.kind = RecipeShape::Kind::Ellipse;
    shape.center = {0, 0};
    shape.radii = {10, 4};
    return shape;
}

TEST(SpriteRasterizer, SignedDistanceIsNegativeInsideAndPositiveOutsideForEveryKind) {
    const DistanceCase cases[] = {
        {"circle", Circle(0, 0, 5, kRed), {1, 1}, {6, 0}}, {"ellipse", Ellipse(), {9, 0}, {0, 5}},
        {"rect", Rect(0, 0, 5, 2, kRed), {4, 1}, {4, 3}},  {"polygon", Polygon(), {5, 5}, {11, 5}},
        {"capsule", Capsule(), {11, 0}, {5, 3}},
    };
    for (const DistanceCase& c : cases) {
        EXPECT_LT(SpriteRasterizer::SignedDistance(c.shape, c.inside), 0.0f) << c.name;
        EXPECT_GT(SpriteRasterizer::SignedDistance(c.shape, c.outside), 0.0f) << c.name;
    }
    EXPECT_NEAR(SpriteRasterizer::SignedDistance(Ellipse(), {0, 4}), 0.0f, 0.05f) << "exact on the axes";
    // The nearest edge is the side at x = 10, so the distance is 13 - 10 = 3.
    EXPECT_NEAR(SpriteRasterizer::SignedDistance(Polygon(), {13, 5}), 3.0f, 1e-4f);
}

}  // namespace
