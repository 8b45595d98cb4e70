/*
 * Feeds recipe JSON to the library and checks the recipes it builds and the errors it raises.
 * AddDocument takes in the palette and sprites of one text, Resolve then replaces references
 * between sprites with the shapes they stand for, and Find hands out a finished recipe that the
 * rasterizer can draw. LoadFolder takes recipes from a directory instead. Bad input ends in an
 * AssetError carrying the file, the place inside it and the problem, and a refused document must
 * leave no part of itself behind.
 */
#include "engine/render/SpriteRecipeLibrary.h"

#include "engine/render/SpriteRasterizer.h"
#include "engine/storage/AssetError.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <cstdlib>
#include <filesystem>

namespace {

using engine::AssetError;
using engine::PixelImage;
using engine::SpriteRasterizer;
using engine::SpriteRecipeLibrary;

// Shared by two tests. "badge" places "dot" by reference, with the dot's circle in the middle of
// its own 10 by 10 canvas, so once placed its centre falls on the "at" point (30, 10) and its
// radius grows from 4 to 8.
constexpr const char* kParts = R"({
  "palette": {"gold": "#ffcc00"},
  "sprites": [
    {"name": "dot", "size": [10, 10], "shapes": [
      {"shape": "circle", "center": [5, 5], "radius": 4, "fill": "gold"}
    ]},
    {"name": "badge", "size": [40, 20], "pivot": [0.5, 1.0], "pixelsPerUnit": 20, "shapes": [
      {"shape": "rect", "center": [20, 10], "size": [40, 20], "corner": 4, "fill": {"vertical": ["#000", "#222"]}},
      {"shape": "sprite", "sprite": "dot", "at": [30, 10], "scale": 2}
    ]}
  ]
})";

TEST(SpriteRecipeLibrary, ReadsSpritesAndPlacesReferencedSpritesWithTheirTransform) {
    SpriteRecipeLibrary library;
    library.AddDocument("parts.json", kParts);
    // Needed before the badge is read or drawn: its second entry is a reference until then.
    library.Resolve();
    ASSERT_EQ(library.size(), 2u);
    const engine::SpriteRecipe* badge = library.Find("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->width, 40);
    EXPECT_FLOAT_EQ(badge->pivotY, 1.0f);
    EXPECT_FLOAT_EQ(badge->pixelsPerUnit, 20.0f);
    ASSERT_EQ(badge->shapes.size(), 2u);

    const PixelImage image = SpriteRasterizer::Rasterize(*badge);
    // The palette's #ffcc00 is 255, 204, 0.
    EXPECT_EQ(image.At(30, 10), (PixelImage::Pixel{255, 204, 0, 255})) << "the dot sits at its \"at\" point";
    // Pixel 36 is 6 from the dot's centre, outside the original radius 4 but inside the doubled
    // one, so this holds only if the scale was applied.
    EXPECT_EQ(image.At(36, 10).r, 255) << "scaled twice: radius 8";
    // The badge's gradient ends at #222, which is 34 per channel, so the background stays below
    // 40.
    EXPECT_LT(image.At(10, 10).r, 40) << "away from the dot the dark badge shows";
    EXPECT_EQ(library.Find("missing"), nullptr);
}

TEST(SpriteRecipeLibrary, StarsAndRegularPolygonsBecomePolygons) {
    SpriteRecipeLibrary library;
    library.AddDocument("shapes.json", R"({"sprites": [{"name": "s", "size": [40, 40], "shapes": [
        {"shape": "star", "center": [20, 20], "tips": 5, "outer": 18, "inner": 8, "fill": "#fff"},
        {"shape": "ngon", "center": [20, 20], "sides": 6, "radius": 4, "fill": "#f00", "rotation": 30}
    ]}]})");
    library.Resolve();
    const engine::SpriteRecipe* star = library.Find("s");
    ASSERT_NE(star, nullptr);
    // Each of the 5 tips gives an outer and an inner point.
    EXPECT_EQ(star->shapes[0].points.size(), 10u);
    EXPECT_EQ(star->shapes[1].points.size(), 6u);
    const PixelImage image = SpriteRasterizer::Rasterize(*star);
    // 12 pixels above the centre is beyond the inner radius 8 but within the outer 18, so only a
    // tip pointing up can cover it.
    EXPECT_EQ(image.At(20, 8).a, 255) << "the first tip points up";
    // The hexagon comes later in the list and is drawn over the star.
    EXPECT_EQ(image.At(20, 20), (PixelImage::Pixel{255, 0, 0, 255}));
}

// `path` and `problem` are looked for as parts of the reported text, not compared whole. An empty
// path therefore matches whatever is reported, and the case of two sprites containing each other
// leaves out the sprite index, so either of them may be blamed.
struct ErrorCase {
    const char* name;
    const char* json;
    const char* path;
    const char* problem;
};

TEST(SpriteRecipeLibrary, BadRecipesNameTheFileAndThePlace) {
    const ErrorCase cases[] = {
        {"invalid json", R"({"sprites": [)", "", "invalid JSON"},
        {"missing size", R"({"sprites": [{"name": "a", "shapes": []}]})", "sprites[0].size", "missing field"},
        {"unknown colour",
         R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [
            {"shape": "circle", "center": [2, 2], "radius": 1, "fill": "mauve"}]}]})",
         "sprites[0].shapes[0].fill", "unknown colour 'mauve'"},
        {"unknown shape", R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [{"shape": "blob"}]}]})",
         "sprites[0].shapes[0].shape", "unknown shape 'blob'"},
        {"unknown sprite",
         R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [{"shape": "sprite", "sprite": "b"}]}]})",
         "sprites[0].shapes[0].sprite", "unknown sprite 'b'"},
        {"sprite inside itself",
         R"({"sprites": [
            {"name": "a", "size": [4, 4], "shapes": [{"shape": "sprite", "sprite": "b"}]},
            {"name": "b", "size": [4, 4], "shapes": [{"shape": "sprite", "sprite": "a"}]}]})",
         "shapes[0].sprite", "contains itself"},
        {"invisible shape",
         R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [
            {"shape": "circle", "center": [2, 2], "radius": 1}]}]})",
         "sprites[0].shapes[0]", "needs a \"fill\" or an \"outline\""},
        {"bad gradient",
         R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [
            {"shape": "circle", "center": [2, 2], "radius": 1, "fill": {"vertical": ["#fff"]}}]}]})",
         "sprites[0].shapes[0].fill.vertical", "expected two colours"},
        {"misspelt member",
         R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [
            {"shape": "circle", "center": [2, 2], "radus": 1, "fill": "#fff"}]}]})",
         "sprites[0].shapes[0].radus", "unknown member 'radus' for a circle"},
        {"unknown sprite member", R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [], "pivto": [0, 0]}]})",
         "sprites[0].pivto", "unknown member"},
        {"duplicate name",
         R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": []}, {"name": "a", "size": [4, 4], "shapes": []}]})",
         "sprites[1].name", "already defined"},
    };
    for (const ErrorCase& c : cases) {
        // A new library per case, since nearly all of them define a sprite "a" and would otherwise
        // collide.
        SpriteRecipeLibrary library;
        try {
            // Both calls stand in the try block: a case passes whichever of them finds the error.
            library.AddDocument("bad.json", c.json);
            library.Resolve();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.File(), "bad.json") << c.name;
            EXPECT_NE(error.Path().find(c.path), std::string::npos) << c.name << ": " << error.what();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(SpriteRecipeLibrary, ARefusedDocumentLeavesTheLibraryAsItWas) {
    SpriteRecipeLibrary library;
    library.AddDocument("parts.json", kParts);
    // The palette entry and "early" are valid and come before the sprite with the empty name, so
    // there is something to undo when that one is refused.
    EXPECT_THROW(library.AddDocument("bad.json", R"({"palette": {"ink": "#123456"}, "sprites": [
        {"name": "early", "size": [4, 4], "shapes": []},
        {"name": "", "size": [4, 4], "shapes": []}]})"),
                 AssetError);
    // Uses the same names again. Had "early" survived the refusal, this call would fail as a
    // duplicate.
    library.AddDocument("more.json", R"({"palette": {"ink": "#654321"}, "sprites": [
        {"name": "early", "size": [4, 4], "shapes": [
          {"shape": "circle", "center": [2, 2], "radius": 2, "fill": "ink"}]}]})");
    library.Resolve();
    // "dot" and "badge" from the first document plus "early" from the last.
    EXPECT_EQ(library.size(), 3u) << "nothing of the refused file stays behind";
    const engine::SpriteRecipe* early = library.Find("early");
    ASSERT_NE(early, nullptr);
    // The refused "early" had no shapes, so the count tells the two versions apart.
    EXPECT_EQ(early->shapes.size(), 1u) << "the sprite comes from the file that was taken";
}

TEST(SpriteRecipeLibrary, RecipeTextThatWouldCrashTheReaderIsRefused) {
    const struct {
        // Owns its text, unlike ErrorCase, because the deep case is put together at run time.
        std::string json;
        const char* path;
        const char* problem;
    } cases[] = {
        {R"({"sprites": [{"name": "a", "size": [4, 1e999], "shapes": []}]})", "sprites[0].size[1]",
         "number overflow parsing '1e999'"},
        {R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": )" + std::string(100000, '[') + "]}]}",
         "sprites[0].shapes", "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SpriteRecipeLibrary library;
        try {
            library.AddDocument("bad.json", c.json);
            ADD_FAILURE() << c.problem << ": no error";
        } catch (const AssetError& error) {
            // A test for "starts with": the deep case reports a longer path, with further indices
            // after the member named here.
            EXPECT_EQ(error.Path().rfind(c.path, 0), 0u) << error.what();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
        EXPECT_EQ(library.size(), 0u);
    }
}

TEST(SpriteRecipeLibrary, AnOversizedRecipeFileIsRefusedUnread) {
    // mkdtemp overwrites the X's in place and so needs a writable buffer, which also has to
    // outlive the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-recipes-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const auto file = folder / "huge.json";
    // The comma expression first creates an empty file through a temporary stream and then yields
    // its path to resize_file, which extends it with zeros. 16 << 20 is 16777216, the limit in the
    // message below, so the file is exactly one byte over.
    std::filesystem::resize_file((std::ofstream(file), file), (std::size_t{16} << 20) + 1);
    SpriteRecipeLibrary library;
    try {
        library.LoadFolder(folder);
        ADD_FAILURE() << "a 16 MB file of zeros was read";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_EQ(error.Problem(), "larger than the 16777216 bytes allowed");
    }
    // Reached after a missing error too, because ADD_FAILURE records the failure and carries on.
    std::filesystem::remove_all(folder);
}

TEST(SpriteRecipeLibrary, MissingFolderIsAnError) {
    SpriteRecipeLibrary library;
    EXPECT_THROW(library.LoadFolder("/nonexistent/sprites"), AssetError);
}

// The game's own recipes: every one loads and draws something.
TEST(SpriteRecipeLibrary, GameRecipesAllLoadAndDraw) {
    const char* assets = std::getenv("BRASSWING_ASSETS");
    // Stops the test here, since a path cannot be built from a null pointer.
    ASSERT_NE(assets, nullptr);
    SpriteRecipeLibrary library;
    library.LoadFolder(std::filesystem::path(assets) / "sprites");
    // A lower bound, so adding recipes does not break the test.
    EXPECT_GE(library.size(), 40u);
    for (const std::string& name : library.Names()) {
        const PixelImage image = SpriteRasterizer::Rasterize(*library.Find(name));
        // Ends both loops at the first pixel that is not fully transparent; how much is drawn does
        // not matter.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.At(x, y).a > 0;
        EXPECT_TRUE(drawn) << name << " draws nothing";
    }
}

}  // namespace
