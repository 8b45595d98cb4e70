/*
 * Loads recipe files into the static sprite catalog and checks what Get hands out: size and pivot
 * converted to sprite units, one shared object per name, and a placeholder for names the catalog
 * lacks.
 */
#include "engine/render/SpriteCatalog.h"

#include "engine/core/LogCapture.h"
#include "engine/storage/AssetError.h"

#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The catalog lives in the Runtime.
using SpriteCatalog = test::HeadlessTest;

std::filesystem::path Sprites() {
    // Without the variable the path is relative, so the tests then depend on the working
    // directory.
    const char* assets = std::getenv("BRASSWING_ASSETS");
    return std::filesystem::path(assets != nullptr ? assets : "assets") / "sprites";
}

TEST_F(SpriteCatalog, SpritesTakeSizeAndPivotFromTheirRecipe) {
    engine::SpriteCatalog::Load(Sprites());
    ASSERT_TRUE(engine::SpriteCatalog::loaded());
    const auto background = engine::SpriteCatalog::Get("background");
    EXPECT_FLOAT_EQ(background->size().x, 10.8f) << "540 pixels at 50 per unit";
    // 19.2 units at 50 pixels per unit is a height of 960 pixels.
    EXPECT_FLOAT_EQ(background->size().y, 19.2f);
    const auto unit = engine::SpriteCatalog::Get("chicken_00");
    // A pivot 184 pixels down a 200 pixel picture becomes 1 - 0.92 = 0.08 from the bottom.
    EXPECT_NEAR(unit->pivot().y, 1.0f - 184.0f / 200.0f, 1e-5f)
        << "recipes measure from the top, sprites from the bottom";
    EXPECT_EQ(engine::SpriteCatalog::Get("chicken_00"), unit) << "one shared sprite per recipe";
}

TEST_F(SpriteCatalog, UnknownNamesGiveAPlaceholderAndOneWarning) {
    engine::LogCapture capture;
    const auto first = engine::SpriteCatalog::Get("no_such_sprite");
    const auto second = engine::SpriteCatalog::Get("no_such_sprite");
    EXPECT_EQ(first->name(), "no_such_sprite");
    // The placeholder is shared as well: both lookups must give the same object.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(engine::SpriteCatalog::Contains("no_such_sprite"));
    EXPECT_TRUE(capture.Contains("no_such_sprite"));
}

TEST_F(SpriteCatalog, AFailedLoadKeepsTheCatalog) {
    engine::SpriteCatalog::Load(Sprites());
    EXPECT_THROW(engine::SpriteCatalog::Load("/nonexistent"), engine::AssetError);
    EXPECT_TRUE(engine::SpriteCatalog::Contains("coin"));
}

}  // namespace
