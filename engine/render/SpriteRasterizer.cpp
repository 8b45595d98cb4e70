/*
 * Draws the shapes of a recipe into a pixel image. Rasterize splits the canvas into bands of rows
 * and draws them on several threads; within a band, each shape's distance to a pixel centre
 * becomes a coverage, and the shape's paint is blended in by that amount. Blending works on
 * premultiplied floats, which Finish turns into straight-alpha bytes once the bands are done.
 * Distances and gradients are worked out in the shape's own coordinates, so they turn and scale
 * with it.
 */
#include "engine/render/SpriteRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Point = RecipeShape::Point;

// Colour already multiplied by its alpha, so that laying one layer over another is a plain
// weighted sum.
struct Premultiplied {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// An axis-aligned box with y running downwards, used both in shape units and in pixels.
struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float CircleDistance(const RecipeShape& shape, Point p) {
    return Length(p.x - shape.center.x, p.y - shape.center.y) - shape.radii.x;
}

// A close approximation of the true ellipse distance that is exact on the axes; good to
// well under a pixel for the flat ellipses the recipes use.
float EllipseDistance(const RecipeShape& shape, Point p) {
    const float x = p.x - shape.center.x;
    const float y = p.y - shape.center.y;
    // The floor keeps the divisions below defined for a radius of 0.
    const float rx = std::max(shape.radii.x, 1e-4f);
    const float ry = std::max(shape.radii.y, 1e-4f);
    // k0 is 1 on the edge, below 1 inside and above 1 outside; dividing by k1 turns that ratio
    // into a length. With radii 4 and 2 and a point 6 to the right of the centre, k0 is 1.5 and k1
    // is 6/16, so the result is 1.5 * 0.5 / 0.375 = 2, which is 6 - 4.
    const float k0 = Length(x / rx, y / ry);
    const float k1 = Length(x / (rx * rx), y / (ry * ry));
    // At the centre k0 and k1 are both 0 and the formula would divide 0 by 0; the nearest edge
    // there is the smaller radius away.
    if (k1 < 1e-8f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}

float RoundedRectDistance(const RecipeShape& shape, Point p) {
    // A corner radius larger than half the shorter side is cut down to it, which gives fully round
    // ends.
    const float corner = std::clamp(shape.corner, 0.0f, std::min(shape.radii.x, shape.radii.y));
    // Measures to the rectangle shrunk by the corner radius, then takes that radius off again.
    // With radii 5 and 3, corner 1 and a point 8 to the right of the centre, qx is 4 and qy is -2,
    // so the result is 4 + 0 - 1 = 3.
    const float qx = std::fabs(p.x - shape.center.x) - (shape.radii.x - corner);
    const float qy = std::fabs(p.y - shape.center.y) - (shape.radii.y - corner);
    const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - corner;
}

float PolygonDistance(const RecipeShape& shape, Point p) {
    const std::vector<Point>& v = shape.points;
    // Too few points enclose no area; a huge distance means no pixel gets any coverage.
    if (v.size() < 3) return 1e9f;
    // Holds the smallest squared distance so far, so a single square root at the end is enough.
    float best = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float sign = 1.0f;
    // j trails i by one and starts at the last point, so the closing edge is measured like the
    // others.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const float ex = v[j].x - v[i].x;
        const float ey = v[j].y - v[i].y;
        const float wx = p.x - v[i].x;
        const float wy = p.y - v[i].y;
        const float edgeLength = ex * ex + ey * ey;
        // The nearest point of the edge, as a share of its length. Two equal points in a row make
        // an edge of length 0, which is treated as a point instead of dividing by 0.
        const float t = edgeLength > 0.0f ? std::clamp((wx * ex + wy * ey) / edgeLength, 0.0f, 1.0f) : 0.0f;
        const float bx = wx - ex * t;
        const float by = wy - ey * t;
        best = std::min(best, bx * bx + by * by);
        // Crossing count along a horizontal ray decides inside or outside (any winding).
        const bool above = p.y >= v[i].y;
        // An edge counts from its lower y up to but not including its higher y, so a ray through a
        // corner shared by two edges is not counted twice by mistake.
        const bool below = p.y < v[j].y;
        const bool left = ex * wy > ey * wx;
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

float CapsuleDistance(const RecipeShape& shape, Point p) {
    const float ex = shape.end.x - shape.center.x;
    const float ey = shape.end.y - shape.center.y;
    const float wx = p.x - shape.center.x;
    const float wy = p.y - shape.center.y;
    const float length = ex * ex + ey * ey;
    // The nearest point of the centre line, 0 at one end and 1 at the other. When both ends
    // coincide t stays 0 and the capsule is a circle of radius corner.
    const float t = length > 0.0f ? std::clamp((wx * ex + wy * ey) / length, 0.0f, 1.0f) : 0.0f;
    return Length(wx - ex * t, wy - ey * t) - shape.corner;
}

// The bounds of the bare shape in its own units, without outline or feather. Draw widens them to
// find the pixels to visit, and PaintAt stretches gradients over them unwidened.
Box LocalBox(const RecipeShape& shape) {
    switch (shape.kind) {
        case RecipeShape::Kind::Circle:
            return {shape.center.x - shape.radii.x, shape.center.y - shape.radii.x, shape.center.x + shape.radii.x,
                    shape.center.y + shape.radii.x};
        case RecipeShape::Kind::Ellipse:
        case RecipeShape::Kind::RoundedRect:
            return {shape.center.x - shape.radii.x, shape.center.y - shape.radii.y, shape.center.x + shape.radii.x,
                    shape.center.y + shape.radii.y};
        case RecipeShape::Kind::Capsule:
            return {std::min(shape.center.x, shape.end.x) - shape.corner,
                    std::min(shape.center.y, shape.end.y) - shape.corner,
                    std::max(shape.center.x, shape.end.x) + shape.corner,
                    std::max(shape.center.y, shape.end.y) + shape.corner};
        case RecipeShape::Kind::Polygon: {
            // Starts inside out, so the first point sets all four sides.
            Box box{1e9f, 1e9f, -1e9f, -1e9f};
            for (const Point& point : shape.points) {
                box.left = std::min(box.left, point.x);
                box.top = std::min(box.top, point.y);
                box.right = std::max(box.right, point.x);
                box.bottom = std::max(box.bottom, point.y);
            }
            return box;
        }
    }
    return {};
}

Color Mix(Color from, Color to, float t) {
    // Outlines and soft edges lie partly outside the box, where t leaves 0 to 1; they keep the
    // nearer end colour.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color PaintAt(const RecipePaint& paint, const Box& box, Point p) {
    // A shape may have no width, such as a circle of radius 0, and the gradients divide by it.
    const float width = std::max(box.right - box.left, 1e-4f);
    const float height = std::max(box.bottom - box.top, 1e-4f);
    switch (paint.kind) {
        case RecipePaint::Kind::None:
            return Color::clear();
        case RecipePaint::Kind::Solid:
            return paint.from;
        case RecipePaint::Kind::Vertical:
            return Mix(paint.from, paint.to, (p.y - box.top) / height);
        case RecipePaint::Kind::Horizontal:
            return Mix(paint.from, paint.to, (p.x - box.left) / width);
        case RecipePaint::Kind::Radial: {
            const float fx = box.left + paint.focusX * width;
            const float fy = box.top + paint.focusY * height;
            // The second colour is reached half a box width or height from the focus. In a box 40
            // wide, a point 10 to the right of the focus gets 10 / 20 = 0.5, an even mix.
            return Mix(paint.from, paint.to, Length((p.x - fx) / (0.5f * width), (p.y - fy) / (0.5f * height)));
        }
    }
    return Color::clear();
}

// Share of a pixel covered by the inside of an edge at signed distance d (pixels).
float Coverage(float distance, float ramp) { return std::clamp(0.5f - distance / ramp, 0.0f, 1.0f); }

// Takes a straight colour and multiplies it by its alpha here. White at alpha 0.5 over opaque
// black gives 0.5 in each colour channel and an alpha of 0.5 + 1 * 0.5 = 1.
void BlendOver(Premultiplied& target, Color color, float coverage) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * coverage;
    if (alpha <= 0.0f) return;
    const float keep = 1.0f - alpha;
    target.r = color.r * alpha + target.r * keep;
    target.g = color.g * alpha + target.g * keep;
    target.b = color.b * alpha + target.b * keep;
    target.a = alpha + target.a * keep;
}

// The float picture being painted. Draw writes just the rows it is given, so threads may call it
// at the same time for separate rows; Finish reads the whole picture and has to wait for them.
class Canvas {
public:
    Canvas(int width, int height, float scale)
        : m_width(width),
          m_height(height),
          m_scale(scale),
          m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    // Draws the shape on the rows firstRow to endRow (not included) only.
    void Draw(const RecipeShape& shape, int firstRow, int endRow) {
        const Box local = LocalBox(shape);
        const float shapeScale = shape.transform.Scale();
        const float pixelsPerShapeUnit = shapeScale * m_scale;
        // A scale of 0 would make the margin below divide by 0, and such a shape covers nothing.
        if (pixelsPerShapeUnit <= 0.0f) return;
        const float halfOutline = shape.outline.visible() ? 0.5f * shape.outlineWidth : 0.0f;
        // Feather is in canvas units, not shape units, so the shape's own scale is left out here.
        const float featherPixels = shape.feather * m_scale;
        // The width in pixels over which coverage falls from 1 to 0, centred on the edge. Without
        // feather it runs from -0.5 to 0.5; a feather of 3 pixels gives a ramp of 4, from -2 to 2.
        const float ramp = 1.0f + featherPixels;
        // Coverage ends half a ramp outside the outline, so this margin, in shape units, leaves no
        // painted pixel out of the box.
        const float margin = halfOutline + (ramp + 1.0f) / pixelsPerShapeUnit;
        const Box pixels = PixelBox(
            shape.transform, {local.left - margin, local.top - margin, local.right + margin, local.bottom + margin});
        const int top = std::max(static_cast<int>(pixels.top), firstRow);
        const int bottom = std::min(static_cast<int>(pixels.bottom), endRow);
        for (int y = top; y < bottom; ++y) {
            for (int x = static_cast<int>(pixels.left); x < static_cast<int>(pixels.right); ++x) {
                // Samples the middle of the pixel: at scale 2, pixel 0 is measured at 0.25 canvas
                // units.
                const Point canvasPoint{(x + 0.5f) / m_scale, (y + 0.5f) / m_scale};
                const Point p = shape.transform.ApplyInverse(canvasPoint);
                const float distance = SpriteRasterizer::SignedDistance(shape, p) * pixelsPerShapeUnit;
                Premultiplied& target = m_pixels[static_cast<std::size_t>(y) * m_width + x];
                const float outlinePixels = halfOutline * pixelsPerShapeUnit;
                // Pixels the shape does not touch skip the paint (most of a round shape's box).
                if (halfOutline > 0.0f) {
                    // The outline straddles the edge: 4 pixels wide, it reaches from -2 to 2. This
                    // coverage includes everything inside its outer border, not just the ring.
                    float coverage = Coverage(distance - outlinePixels, ramp);
                    // Without a fill the outline is a ring: its inside stays clear.
                    if (!shape.fill.visible())
                        coverage = std::max(0.0f, coverage - Coverage(distance + outlinePixels, ramp));
                    if (coverage > 0.0f) {
                        Color color = PaintAt(shape.outline, local, p);
                        color.a *= shape.opacity;
                        BlendOver(target, color, coverage);
                    }
                }
                // The fill goes over the outline and stops at its inner border. As the outline's
                // colour lies under the whole fill, no background shows at the seam, but a
                // half-transparent fill lets that colour through. Without an outline,
                // outlinePixels is 0 and the fill ends at the edge itself.
                if (shape.fill.visible()) {
                    const float coverage = Coverage(distance + outlinePixels, ramp);
                    if (coverage > 0.0f) {
                        Color color = PaintAt(shape.fill, local, p);
                        color.a *= shape.opacity;
                        BlendOver(target, color, coverage);
                    }
                }
            }
        }
    }

    PixelImage Finish() const {
        PixelImage image(m_width, m_height);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x)
                image.Set(x, y, Straight(m_pixels[static_cast<std::size_t>(y) * m_width + x]));
        }
        // Each pass carries colour one pixel further, so two passes give a rim two pixels wide.
        BleedEdges(image);
        BleedEdges(image);
        return image;
    }

private:
    // Places all four corners, because after a rotation any of them can be the outermost. Clamping
    // to the canvas keeps the pixel index in Draw within range; a box wholly to one side gets
    // equal limits and its loop does not run.
    Box PixelBox(const RecipeShape::Affine& transform, const Box& local) const {
        const std::array<Point, 4> corners{Point{local.left, local.top}, Point{local.right, local.top},
                                           Point{local.left, local.bottom}, Point{local.right, local.bottom}};
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Point& corner : corners) {
            const Point placed = transform.Apply(corner);
            box.left = std::min(box.left, placed.x * m_scale);
            box.top = std::min(box.top, placed.y * m_scale);
            box.right = std::max(box.right, placed.x * m_scale);
            box.bottom = std::max(box.bottom, placed.y * m_scale);
        }
        box.left = std::clamp(std::floor(box.left), 0.0f, static_cast<float>(m_width));
        box.top = std::clamp(std::floor(box.top), 0.0f, static_cast<float>(m_height));
        box.right = std::clamp(std::ceil(box.right), 0.0f, static_cast<float>(m_width));
        box.bottom = std::clamp(std::ceil(box.bottom), 0.0f, static_cast<float>(m_height));
        return box;
    }

    static PixelImage::Pixel Straight(const Premultiplied& pixel) {
        // Avoids dividing by an alpha of almost 0. Otherwise a premultiplied red of 0.25 at alpha
        // 0.5 is a straight 0.5, stored as 128.
        if (pixel.a <= 1e-6f) return {};
        auto byte = [](float value) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        };
        return {byte(pixel.r / pixel.a), byte(pixel.g / pixel.a), byte(pixel.b / pixel.a), byte(pixel.a)};
    }

    // Gives fully transparent pixels the mean colour of their visible neighbours.
    static void BleedEdges(PixelImage& image) {
        // Reads from a copy, or colours just written would spread along the scan direction within
        // one pass.
        const PixelImage source = image;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (source.At(x, y).a != 0) continue;
                int r = 0, g = 0, b = 0, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const PixelImage::Pixel neighbour = source.At(x + dx, y + dy);
                        // A transparent pixel with colour was filled by the previous pass and
                        // counts as a source; one that is still all zero has nothing to give.
                        if (neighbour.a == 0 && neighbour.r == 0 && neighbour.g == 0 && neighbour.b == 0) continue;
                        r += neighbour.r;
                        g += neighbour.g;
                        b += neighbour.b;
                        ++count;
                    }
                }
                if (count > 0)
                    image.Set(x, y,
                              {static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                               static_cast<std::uint8_t>(b / count), 0});
            }
        }
    }

    int m_width;
    int m_height;
    float m_scale;
    std::vector<Premultiplied> m_pixels;
};

// Pictures smaller than this many pixel-shapes are drawn on one thread: starting threads
// costs more than they save.
constexpr double kWorkPerBand = 2.0e6;
constexpr int kMostBands = 8;

// A picture of 100 × 100 with 5 shapes is 50,000 units of work, which truncates to 0 and is raised
// to one band. No more bands are made than there are rows.
int BandCount(int width, int height, std::size_t shapes) {
    const double work = static_cast<double>(width) * height * static_cast<double>(shapes);
    const int wanted = static_cast<int>(work / kWorkPerBand);
    // hardware_concurrency may return 0 when the count is unknown.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(std::min({wanted, cores, kMostBands, height}), 1, kMostBands);
}

}  // namespace

PixelImage SpriteRasterizer::Rasterize(const SpriteRecipe& recipe, float scale) {
    if (scale <= 0.0f) scale = 1.0f;
    const int width = std::max(1, static_cast<int>(std::lround(recipe.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(recipe.height * scale)));
    Canvas canvas(width, height, scale);
    // Every pixel blends its shapes in order on its own, so bands of rows can be drawn
    // side by side: a full-screen picture of hundreds of shapes is most of a start-up.
    const int bands = BandCount(width, height, recipe.shapes.size());
    const auto drawBand = [&](int band) {
        // Neighbouring bands share their limit, so rounding neither skips nor repeats a row: 10
        // rows in 3 bands give 0 to 3, 3 to 6 and 6 to 10.
        const int firstRow = height * band / bands;
        const int endRow = height * (band + 1) / bands;
        for (const RecipeShape& shape : recipe.shapes) canvas.Draw(shape, firstRow, endRow);
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back(drawBand, band);
    // The calling thread draws the first band itself, so one band needs no helper thread.
    drawBand(0);
    // The helpers use this function's locals by reference and write the pixels Finish reads, so
    // they have to end first.
    for (std::thread& helper : helpers) helper.join();
    return canvas.Finish();
}

float SpriteRasterizer::SignedDistance(const RecipeShape& shape, Point p) {
    switch (shape.kind) {
        case RecipeShape::Kind::Circle:
            return CircleDistance(shape, p);
        case RecipeShape::Kind::Ellipse:
            return EllipseDistance(shape, p);
        case RecipeShape::Kind::RoundedRect:
            return RoundedRectDistance(shape, p);
        case RecipeShape::Kind::Polygon:
            return PolygonDistance(shape, p);
        case RecipeShape::Kind::Capsule:
            return CapsuleDistance(shape, p);
    }
    // Reached just for a kind outside the list; so large a distance paints nothing.
    return 1e9f;
}

}  // namespace engine
