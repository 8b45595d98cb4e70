/*
 * Reads sprite descriptions from JSON and flattens each into a recipe, a plain list of shapes.
 * LoadFolder works in two stages: AddDocument checks a file's outline and records its colours and
 * where its sprites stand, then Resolve has Build read the sprites themselves. Because building
 * waits until all files are in, a sprite can use colours and sprites from a file read later. Build
 * calls itself for a sprite placed inside another and copies the inner shapes with their placement
 * applied. Errors are raised on the JSON node at fault.
 */
#include "engine/render/SpriteRecipeLibrary.h"

#include "engine/storage/AssetError.h"
#include "engine/storage/CheckedJson.h"
#include "engine/storage/JsonNode.h"
#include "engine/storage/TextFile.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace engine {
namespace {

using Point = RecipeShape::Point;
using Affine = RecipeShape::Affine;
using Palette = std::map<std::string, Color, std::less<>>;

// Limits coordinates in both directions as well as sizes, and thereby the canvas, whose size is
// read as a point.
constexpr float kMaximumCanvas = 2048.0f;

// Refuses members a recipe object does not know, so a misspelt "radus" is an error
// instead of a shape silently drawn with a default.
void CheckMembers(const JsonNode& node, std::initializer_list<std::string_view> allowed) {
    // Just an object has members to compare.
    if (!node.Value().is_object()) return;
    for (const auto& [member, value] : node.Value().items()) {
        (void)value;
        if (std::find(allowed.begin(), allowed.end(), member) == allowed.end())
            node[member].Fail("unknown member '" + member + "'");
    }
}

// The value of the digit in either case, or -1, which ParseHexColor takes as a refusal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    std::string expanded;
    if (text.size() == 3) {
        // Each digit is doubled, so "#f80" becomes ff8800, and the opaque alpha added below makes
        // it ff8800ff.
        for (char c : text) expanded += std::string(2, c);
    } else if (text.size() == 6 || text.size() == 8) {
        expanded = text;
    } else {
        return false;
    }
    if (expanded.size() == 6) expanded += "ff";
    std::uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) {
        const int high = HexDigit(expanded[2 * i]);
        const int low = HexDigit(expanded[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Written after all digits have passed, so out keeps its old value when the text is refused.
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color ReadColor(const JsonNode& node, const Palette& palette) {
    const std::string text = node.AsString();
    Color color;
    if (ParseHexColor(text, color)) return color;
    const auto named = palette.find(text);
    // Fail does not return, which the next line depends on: named has no entry to read here.
    if (named == palette.end()) node.Fail("unknown colour '" + text + "' (expected #rrggbb[aa] or a palette name)");
    return named->second;
}

// Negative values are allowed, since a shape may hang over the canvas edge. Callers that need a
// size check the sign themselves.
Point ReadPoint(const JsonNode& node) {
    node.Check(node.Value().is_array() && node.Size() == 2, "expected [x, y]");
    return {node[0].AsFloat(-kMaximumCanvas, kMaximumCanvas), node[1].AsFloat(-kMaximumCanvas, kMaximumCanvas)};
}

float ReadOptionalFloat(const JsonNode& node, std::string_view member, float fallback, float min, float max) {
    return node.Has(member) ? node[member].AsFloat(min, max) : fallback;
}

RecipePaint ReadPaint(const JsonNode& node, const Palette& palette) {
    if (node.Value().is_string()) {
        // Gives the same default paint as a shape without a "fill" member.
        if (node.AsString() == "none") return {};
        return RecipePaint::Solid(ReadColor(node, palette));
    }
    node.Check(node.Value().is_object(), "expected a colour or a gradient object");
    CheckMembers(node, {"vertical", "horizontal", "radial", "focus"});
    static constexpr std::pair<std::string_view, RecipePaint::Kind> kinds[] = {
        {"vertical", RecipePaint::Kind::Vertical},
        {"horizontal", RecipePaint::Kind::Horizontal},
        {"radial", RecipePaint::Kind::Radial},
    };
    // Tried in table order: the first gradient member found decides, and a second one in the same
    // object is not read.
    for (const auto& [member, kind] : kinds) {
        if (!node.Has(member)) continue;
        const JsonNode stops = node[member];
        stops.Check(stops.Value().is_array() && stops.Size() == 2, "expected two colours");
        RecipePaint paint{kind, ReadColor(stops[0], palette), ReadColor(stops[1], palette), 0.5f, 0.5f};
        // Accepted with any gradient, though the rasteriser uses the focus for radial ones alone.
        if (node.Has("focus")) {
            const Point focus = ReadPoint(node["focus"]);
            paint.focusX = focus.x;
            paint.focusY = focus.y;
        }
        return paint;
    }
    // Ends the function by throwing, so no return value is needed.
    node.Fail("expected \"vertical\", \"horizontal\" or \"radial\"");
}

// Corners spaced evenly around the centre; an inner radius above 0 makes a star by alternating the
// two radii. Five tips give 10 points 36 degrees apart, the odd ones on the inner radius. The
// quarter turn back puts the first one on top because y runs downwards.
std::vector<Point> RegularPoints(Point center, int corners, float outer, float inner, float rotationDegrees) {
    std::vector<Point> points;
    const bool star = inner > 0.0f;
    const int count = star ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        const float radius = (star && i % 2 == 1) ? inner : outer;
        // The first corner points straight up.
        const float angle = (rotationDegrees - 90.0f) * std::numbers::pi_v<float> / 180.0f +
                            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return points;
}

// The middle of the extent rather than the mean of the points, so extra points along one side do
// not move the centre of rotation.
Point BoxCentre(const std::vector<Point>& points) {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {(left + right) * 0.5f, (top + bottom) * 0.5f};
}

// Reads the geometry of one primitive and returns the point it rotates about.
Point ReadGeometry(const JsonNode& node, const std::string& kind, RecipeShape& shape) {
    constexpr float kMaxSize = kMaximumCanvas;
    if (kind == "circle") {
        shape.kind = RecipeShape::Kind::Circle;
        shape.center = ReadPoint(node["center"]);
        // A circle uses radii.x alone; its distance and its box do not look at radii.y.
        shape.radii.x = node["radius"].AsFloat(0.0f, kMaxSize);
        return shape.center;
    }
    if (kind == "ellipse") {
        shape.kind = RecipeShape::Kind::Ellipse;
        shape.center = ReadPoint(node["center"]);
        shape.radii = ReadPoint(node["radii"]);
        // ReadPoint lets 0 and negative values through, so the sign is checked here.
        node["radii"].Check(shape.radii.x > 0.0f && shape.radii.y > 0.0f, "radii must be above 0");
        return shape.center;
    }
    if (kind == "rect") {
        shape.kind = RecipeShape::Kind::RoundedRect;
        shape.center = ReadPoint(node["center"]);
        const Point size = ReadPoint(node["size"]);
        node["size"].Check(size.x > 0.0f && size.y > 0.0f, "size must be above 0");
        // The rasteriser expects half sides: a size of 20 by 10 is stored as 10 and 5.
        shape.radii = {size.x * 0.5f, size.y * 0.5f};
        shape.corner = ReadOptionalFloat(node, "corner", 0.0f, 0.0f, kMaxSize);
        return shape.center;
    }
    if (kind == "capsule") {
        shape.kind = RecipeShape::Kind::Capsule;
        // A capsule borrows the shared fields: center and end are the two ends of its middle line,
        // and corner is its radius.
        shape.center = ReadPoint(node["from"]);
        shape.end = ReadPoint(node["to"]);
        shape.corner = node["radius"].AsFloat(0.0f, kMaxSize);
        return {(shape.center.x + shape.end.x) * 0.5f, (shape.center.y + shape.end.y) * 0.5f};
    }
    // The remaining kinds are all stored as polygons. Whatever is neither "polygon" nor "star" is
    // read as an ngon, which is right because ReadPrimitive has already refused unknown kinds.
    shape.kind = RecipeShape::Kind::Polygon;
    if (kind == "polygon") {
        const JsonNode points = node["points"];
        points.Check(points.Value().is_array() && points.Size() >= 3, "a polygon needs at least 3 points");
        for (const JsonNode& point : points.Items()) shape.points.push_back(ReadPoint(point));
        return BoxCentre(shape.points);
    }
    const Point center = ReadPoint(node["center"]);
    if (kind == "star") {
        const int tips = node["tips"].AsInt(3, 64);
        const float outer = node["outer"].AsFloat(0.0f, kMaxSize);
        const float inner = node["inner"].AsFloat(0.0f, kMaxSize);
        // With an inner radius of 0, RegularPoints would return a plain polygon instead of a star.
        node["inner"].Check(inner > 0.0f, "must be above 0");
        shape.points = RegularPoints(center, tips, outer, inner, 0.0f);
        return center;
    }
    const int sides = node["sides"].AsInt(3, 64);
    shape.points = RegularPoints(center, sides, node["radius"].AsFloat(0.0f, kMaxSize), 0.0f, 0.0f);
    return center;
}

// Checks the members, then reads the geometry, the rotation and the paints of one shape. The
// result is in canvas coordinates of the sprite that holds it.
RecipeShape ReadPrimitive(const JsonNode& node, const std::string& kind, const Palette& palette) {
    static constexpr std::string_view kKinds[] = {"circle", "ellipse", "rect", "capsule", "polygon", "star", "ngon"};
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
        node["shape"].Fail("unknown shape '" + kind +
                           "' (expected circle, ellipse, rect, polygon, capsule, star, ngon or sprite)");
    static constexpr std::string_view kCommon[] = {"shape", "fill", "outline", "rotation", "feather", "opacity"};
    // The allowed geometry depends on the kind, so a "radius" on a rect is refused instead of
    // being ignored.
    const std::vector<std::string_view> geometry =
        kind == "circle"    ? std::vector<std::string_view>{"center", "radius"}
        : kind == "ellipse" ? std::vector<std::string_view>{"center", "radii"}
        : kind == "rect"    ? std::vector<std::string_view>{"center", "size", "corner"}
        : kind == "capsule" ? std::vector<std::string_view>{"from", "to", "radius"}
        : kind == "polygon" ? std::vector<std::string_view>{"points"}
        : kind == "star"    ? std::vector<std::string_view>{"center", "tips", "outer", "inner"}
                            : std::vector<std::string_view>{"center", "sides", "radius"};
    for (const auto& [member, value] : node.Value().items()) {
        (void)value;
        const bool known = std::find(std::begin(kCommon), std::end(kCommon), member) != std::end(kCommon) ||
                           std::find(geometry.begin(), geometry.end(), member) != geometry.end();
        if (!known) node[member].Fail("unknown member '" + member + "' for a " + kind);
    }
    RecipeShape shape;
    const Point pivot = ReadGeometry(node, kind, shape);
    const float rotation = ReadOptionalFloat(node, "rotation", 0.0f, -3600.0f, 3600.0f);
    // The same point serves as pivot and as target, so the shape turns in place and does not move.
    shape.transform = Affine::Make(pivot, rotation, 1.0f, false, pivot);
    shape.fill = node.Has("fill") ? ReadPaint(node["fill"], palette) : RecipePaint{};
    if (node.Has("outline")) {
        const JsonNode outline = node["outline"];
        CheckMembers(outline, {"color", "width"});
        // Read as a paint, so an outline may be a gradient as well as a single colour.
        shape.outline = ReadPaint(outline["color"], palette);
        shape.outlineWidth = outline["width"].AsFloat(0.0f, kMaximumCanvas);
    }
    shape.feather = ReadOptionalFloat(node, "feather", 0.0f, 0.0f, kMaximumCanvas);
    shape.opacity = ReadOptionalFloat(node, "opacity", 1.0f, 0.0f, 1.0f);
    // Checked after both paints are read, since either one is enough; a shape with neither would
    // draw nothing.
    node.Check(shape.fill.visible() || shape.outline.visible(), "a shape needs a \"fill\" or an \"outline\"");
    return shape;
}

}  // namespace

void SpriteRecipeLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code form does not throw, so a missing folder is reported as an AssetError like
    // other asset problems.
    if (!std::filesystem::is_directory(folder, error)) throw AssetError(folder.string(), "", "sprite folder not found");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes which of two clashing files is read first and
    // so which one the error names.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        AddDocument(file.string(), TextFile::Read(file, CheckedJson::kAuthoredFile.maxBytes));
    // Has to follow the last file, because sprites may refer to others in any file.
    Resolve();
}

void SpriteRecipeLibrary::AddDocument(std::string label, std::string_view jsonText) {
    // Held by pointer, so the address that the Source entries keep stays valid when the document
    // moves into m_documents.
    auto document = std::make_unique<Document>();
    document->label = std::move(label);
    JsonIssue issue;
    if (!CheckedJson::Parse(jsonText, CheckedJson::kAuthoredFile, document->root, issue))
        throw AssetError(document->label, issue.path, issue.problem);
    const JsonNode root(document->root, document->label, "");
    root.Check(root.Value().is_object(), "expected an object with \"sprites\"");
    CheckMembers(root, {"description", "palette", "sprites"});
    // Colours and sprites join the library only once the whole file is accepted: a
    // refused file must leave nothing behind, least of all sprites pointing into it.
    Palette palette = m_palette;
    // Collects this file's sprites until the end, as the palette copy does for its colours.
    std::map<std::string, Source, std::less<>> sources;
    if (root.Has("palette")) {
        const JsonNode colours = root["palette"];
        colours.Check(colours.Value().is_object(), "expected an object of named colours");
        for (const auto& [name, value] : colours.Value().items()) {
            const JsonNode entry = colours[name];
            Color color;
            if (!value.is_string() || !ParseHexColor(value.get<std::string>(), color))
                entry.Fail("expected #rrggbb or #rrggbbaa");
            const auto known = palette.find(name);
            // Files may repeat a shared colour as long as the value is the same.
            if (known != palette.end() && !(known->second == color))
                entry.Fail("colour '" + name + "' is already defined with another value");
            palette[name] = color;
        }
    }
    const JsonNode sprites = root["sprites"];
    for (std::size_t i = 0; i < sprites.Size(); ++i) {
        const JsonNode sprite = sprites[i];
        CheckMembers(sprite, {"name", "description", "size", "pivot", "pixelsPerUnit", "shapes"});
        const std::string name = sprite["name"].AsString();
        sprite["name"].Check(!name.empty(), "must not be empty");
        // Looks for the name in earlier files; the emplace below catches a repeat within this one.
        const auto known = m_sources.find(name);
        if (known != m_sources.end())
            sprite["name"].Fail("sprite '" + name + "' is already defined in " + known->second.document->label);
        if (!sources.emplace(name, Source{document.get(), i}).second)
            sprite["name"].Fail("sprite '" + name + "' is already defined in " + document->label);
    }
    m_palette = std::move(palette);
    // Names already present were refused above, so merge moves every entry across.
    m_sources.merge(sources);
    m_documents.push_back(std::move(document));
}

void SpriteRecipeLibrary::Resolve() {
    for (const auto& [name, source] : m_sources) {
        // Building one sprite also builds those it contains, so later names may be finished
        // already.
        if (!m_recipes.contains(name)) Build(name);
    }
}

const SpriteRecipe* SpriteRecipeLibrary::Find(std::string_view name) const {
    const auto found = m_recipes.find(name);
    return found == m_recipes.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteRecipeLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : m_recipes) names.push_back(name);
    return names;
}

// Returns the finished recipe, building it on first use. A sprite used in several places is read
// once, and its stored shapes are copied into each user.
const SpriteRecipe& SpriteRecipeLibrary::Build(const std::string& name) {
    if (const auto built = m_recipes.find(name); built != m_recipes.end()) return built->second;
    const Source& source = m_sources.at(name);
    const JsonNode root(source.document->root, source.document->label, "");
    const JsonNode node = root["sprites"][source.index];
    // The chain of sprites being built, outermost first. A reference to one of them is a loop,
    // such as a containing b containing a, and would recurse without end.
    m_building.push_back(name);

    SpriteRecipe recipe;
    recipe.name = name;
    const Point size = ReadPoint(node["size"]);
    // Checked before rounding, so neither side can round down to 0; 99.6 becomes 100.
    node["size"].Check(size.x >= 1.0f && size.y >= 1.0f, "size must be at least 1 × 1");
    recipe.width = static_cast<int>(std::lround(size.x));
    recipe.height = static_cast<int>(std::lround(size.y));
    if (node.Has("pivot")) {
        const Point pivot = ReadPoint(node["pivot"]);
        recipe.pivotX = pivot.x;
        recipe.pivotY = pivot.y;
    }
    recipe.pixelsPerUnit = ReadOptionalFloat(node, "pixelsPerUnit", 100.0f, 0.01f, 100000.0f);

    // Reading order is painting order. The shapes of an inner sprite are added where its reference
    // stands, between the shapes before and after it.
    for (const JsonNode& shapeNode : node["shapes"].Items()) {
        const std::string kind = shapeNode["shape"].AsString();
        if (kind != "sprite") {
            recipe.shapes.push_back(ReadPrimitive(shapeNode, kind, m_palette));
            continue;
        }
        CheckMembers(shapeNode, {"shape", "sprite", "at", "scale", "rotation", "flipX", "opacity"});
        const JsonNode reference = shapeNode["sprite"];
        const std::string inner = reference.AsString();
        if (!m_sources.contains(inner)) reference.Fail("unknown sprite '" + inner + "'");
        if (std::find(m_building.begin(), m_building.end(), inner) != m_building.end())
            reference.Fail("sprite '" + inner + "' contains itself");
        const SpriteRecipe& part = Build(inner);
        // Without "at" the inner sprite goes to the middle of this canvas.
        const Point at =
            shapeNode.Has("at") ? ReadPoint(shapeNode["at"]) : Point{recipe.width * 0.5f, recipe.height * 0.5f};
        const float scale = ReadOptionalFloat(shapeNode, "scale", 1.0f, 0.001f, 1000.0f);
        const float rotation = ReadOptionalFloat(shapeNode, "rotation", 0.0f, -3600.0f, 3600.0f);
        const bool flipX = shapeNode.Has("flipX") && shapeNode["flipX"].AsBool();
        const float opacity = ReadOptionalFloat(shapeNode, "opacity", 1.0f, 0.0f, 1.0f);
        // From a fraction to the part's own pixels: 0.5 of a part 80 wide is 40. The placement
        // puts this point on "at" and turns and scales around it.
        const Point pivot{part.pivotX * part.width, part.pivotY * part.height};
        const Affine placement = Affine::Make(at, rotation, scale, flipX, pivot);
        // Taken by value, because the part's own recipe must stay unchanged for other users.
        for (RecipeShape shape : part.shapes) {
            // The shape's own transform applies first and the placement second; the other order
            // would turn the shape about the wrong point. Deeper nesting adds one step per level.
            shape.transform = shape.transform.Then(placement);
            // Opacity is applied to each shape, not to the part as a whole, so overlapping shapes
            // show through one another below 1.
            shape.opacity *= opacity;
            // Feather is in canvas units and has to be scaled by hand. The outline width is in
            // shape units and grows through the transform.
            shape.feather *= scale;
            recipe.shapes.push_back(std::move(shape));
        }
    }
    // Off the chain once finished, so the same part can be placed again beside itself.
    m_building.pop_back();
    return m_recipes.emplace(name, std::move(recipe)).first->second;
}

}  // namespace engine
