/*
 * Loads the project's own skill file and checks its contents, then writes spoiled copies of it and
 * checks that the loader refuses them. Each bad case starts from the valid JSON and makes one
 * change, so the reported path and problem belong to that change. The loader learns which pool
 * keys and sprites exist through callbacks, which are answered here from fixed names, so no pools
 * or images have to be built.
 */
#include "engine/storage/AssetError.h"
#include "skills/CollectedSkillAssets.h"
#include "skills/RainOfBulletSO.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace test {
namespace {

using Corvane::Brasswing::CollectedSkillAssets;
using Corvane::Brasswing::RainOfBulletSO;
using Corvane::Brasswing::SkillCollectedType;
using Json = nlohmann::ordered_json;

// The folder named by BRASSWING_ASSETS wins. Without it the path is relative to the working
// directory, so a run from another folder needs the variable.
std::filesystem::path ProjectFile() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return std::filesystem::path(folder != nullptr ? folder : "assets") / CollectedSkillAssets::kFileName;
}

// Pool keys are a list of accepted names, so a new key in the project file has to be added here
// too. Sprites work the other way round: each name passes except the one a bad case uses.
CollectedSkillAssets::References KnownNames() {
    CollectedSkillAssets::References references;
    references.isPoolKey = [](std::string_view key) {
        return key == "skill_fireball" || key == "skill_missile" || key == "fx_bomb_blast" || key == "bullet_hit";
    };
    references.isSprite = [](std::string_view sprite) { return sprite != "no_such_sprite"; };
    return references;
}

// Parsed afresh for each caller, so a case can spoil its copy freely. If the file cannot be read
// or parsed, parse throws and the test fails.
Json ProjectJson() {
    std::ifstream in(ProjectFile());
    return Json::parse(in);
}

TEST(CollectedSkillAssetsTest, TheProjectFileHoldsFourSkillsInTypeOrderAndBothRains) {
    const CollectedSkillAssets assets = CollectedSkillAssets::Load(ProjectFile(), KnownNames());
    ASSERT_EQ(assets.skills.size(), 4u);
    // The position in the list has to equal the numeric value of the type, so skills[2] must hold
    // the type with value 2.
    for (std::size_t i = 0; i < assets.skills.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(assets.skills[i].type), i);
    for (const SkillCollectedType rainType : {SkillCollectedType::RainOfFireball, SkillCollectedType::RainOfMissile}) {
        const auto* skill = assets.FindSkill(rainType);
        ASSERT_NE(skill, nullptr);
        // The stat is held through a base pointer, so the cast is what proves that the loader
        // created the rain kind with its extra fields.
        EXPECT_NE(dynamic_cast<const RainOfBulletSO*>(skill->stat.get()), nullptr);
        ASSERT_TRUE(skill->scan.has_value());
        EXPECT_FALSE(skill->scan->spawnPoints.empty());
    }
    EXPECT_FALSE(assets.FindSkill(SkillCollectedType::FreezeAllEnemy)->scan.has_value());
    EXPECT_EQ(assets.bullets.size(), 2u);
}

TEST(CollectedSkillAssetsTest, BadEntriesAreRefusedNamingTheFileAndPath) {
    // The path has to match exactly, while problem is searched for inside the message, so the
    // wording around it may change.
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* path;
        const char* problem;
    };
    // An error points to the place that suffers from it, which need not be the place that was
    // edited. Erasing bullets[1] is reported at skills[2].bulletPoolKey, whose pool then has no
    // bullet, and erasing skills[3] is reported at "skills", because the missing entry has no
    // index of its own.
    const Case cases[] = {
        {"negative duration", [](Json& j) { j["skills"][0]["timeTrigger"] = -1.0; }, "skills[0].timeTrigger", ""},
        {"negative cooldown", [](Json& j) { j["skills"][3]["cooldownTime"] = -0.5; }, "skills[3].cooldownTime", ""},
        {"capacity below one", [](Json& j) { j["skills"][0]["capacity"] = 0; }, "skills[0].capacity", ""},
        {"unknown sprite", [](Json& j) { j["skills"][0]["skillIcon"] = "no_such_sprite"; }, "skills[0].skillIcon",
         "unknown sprite"},
        {"unknown pool key", [](Json& j) { j["skills"][1]["bulletPoolKey"] = "nowhere"; }, "skills[1].bulletPoolKey",
         "unknown pool key"},
        {"unknown hit effect", [](Json& j) { j["bullets"][0]["hitPoolKey"] = "nowhere"; }, "bullets[0].hitPoolKey",
         "unknown pool key"},
        {"a type listed twice", [](Json& j) { j["skills"][3]["type"] = "FreezeAllEnemy"; }, "skills[3].type",
         "listed twice"},
        {"a missing type", [](Json& j) { j["skills"].erase(3); }, "skills", "ReduceHaftMovement"},
        {"an unknown type", [](Json& j) { j["skills"][0]["type"] = "Earthquake"; }, "skills[0].type",
         "unknown skill type"},
        {"a rain without scan", [](Json& j) { j["skills"][1].erase("scan"); }, "skills[1].scan", "missing field"},
        {"a rain field on a plain skill", [](Json& j) { j["skills"][0]["damage"] = 5; }, "skills[0].damage",
         "unknown field"},
        {"no spawn point", [](Json& j) { j["skills"][2]["scan"]["spawnPoints"] = Json::array(); },
         "skills[2].scan.spawnPoints", "spawn point"},
        {"miss range above one", [](Json& j) { j["skills"][1]["damageMissRange"] = 1.5; }, "skills[1].damageMissRange",
         ""},
        {"speed range upside down", [](Json& j) { j["bullets"][0]["maxSpeed"] = 1.0; }, "bullets[0].maxSpeed",
         "minSpeed"},
        {"rain pool without a bullet", [](Json& j) { j["bullets"].erase(1); }, "skills[2].bulletPoolKey", "no bullet"},
    };
    for (const Case& c : cases) {
        // Created inside the loop, so each case writes into a folder of its own and cannot read
        // the file of the case before.
        TempFolder folder;
        Json json = ProjectJson();
        c.spoil(json);
        const auto file = folder / CollectedSkillAssets::kFileName;
        // The stream is a temporary that is closed at the end of this statement, so the text is
        // completely written before Load opens the file.
        std::ofstream(file) << json.dump(2);
        try {
            CollectedSkillAssets::Load(file, KnownNames());
            // Reached only if Load did not throw. ADD_FAILURE records the failure and lets the
            // loop go on, so one run reports the other cases as well.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.File(), file.string()) << c.what;
            EXPECT_EQ(error.Path(), c.path) << c.what << ": " << error.what();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace test
