#include "prefabs/StandInTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LaneWalker.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Corvane::Brasswing {
namespace {

// Uses each name as both pool id and template name; the other pool fields keep their defaults.
std::shared_ptr<Vessik::ObjectPooler> PoolerOf(std::initializer_list<const char*> templates) {
    auto pooler = std::make_shared<Vessik::ObjectPooler>();
    for (const char* name : templates) {
        Vessik::Pool pool;
        pool.id = name;
        pool.templateObject = name;
        pooler->pools.push_back(pool);
    }
    return pooler;
}

std::shared_ptr<EnemyStatSO> Enemy(const char* id, float moveSpeed) {
    auto enemy = std::make_shared<EnemyStatSO>();
    enemy->id = id;
    enemy->moveSpeed = moveSpeed;
    return enemy;
}

class StandInTemplatesTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A template left by an earlier test would be kept by Register, and the checks would then
        // look at the wrong object.
        engine::Templates::Clear();
        engine::SpriteCatalog::Load(std::filesystem::path(std::getenv("BRASSWING_ASSETS")) / "sprites");
        // The speed of 0 is there to reach the fallback; 1.5 is passed through as authored.
        catalog.enemies = {Enemy("enemy_grunt", 1.5f), Enemy("enemy_brute", 0.0f)};
    }
    void TearDown() override {
        engine::Templates::Clear();
        HeadlessTest::TearDown();
    }

    // Makes a new copy on each call. The result is -1 when the copy has no LaneWalker, which
    // matches no expected speed, so a missing walker fails the comparison instead of dereferencing
    // null.
    static float SpeedOf(const char* templateName) {
        engine::GameObject* copy = engine::Templates::Instantiate(templateName);
        const auto* walker = copy->GetComponent<LaneWalker>();
        return walker != nullptr ? walker->speed() : -1.0f;
    }

    CatalogAssets catalog;
};

TEST_F(StandInTemplatesTest, EnemiesWalkAtTheirAuthoredSpeedAndUnitsShowTheirPicture) {
    StandInTemplates::Register({PoolerOf({"enemy_grunt", "enemy_brute", "unit_03", "coin_drop"})}, catalog);
    EXPECT_FLOAT_EQ(SpeedOf("enemy_grunt"), 1.5f);
    EXPECT_FLOAT_EQ(SpeedOf("enemy_brute"), 1.0f) << "a speed not above 0 walks at the fallback speed";

    engine::GameObject* grunt = engine::Templates::Instantiate("enemy_grunt");
    const auto* body = grunt->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic) << "walkers are moved, not pushed";

    engine::GameObject* unit = engine::Templates::Instantiate("unit_03");
    // Asserted first because the next line reaches for child 0: the picture hangs on a child, not
    // on the root.
    ASSERT_EQ(unit->transform()->childCount(), 1);
    const auto* picture = unit->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    // The number carries over from the template to the sprite: unit_03 shows chicken_03.
    EXPECT_EQ(picture->sprite(), engine::SpriteCatalog::Get("chicken_03"));

    EXPECT_FALSE(engine::Templates::Has("coin_drop")) << "neither an enemy of the catalog nor a unit";
}

TEST_F(StandInTemplatesTest, ATemplateTheGameAlreadyBuildsIsKept) {
    engine::Templates::Register("enemy_grunt", [](engine::GameObject& root) { root.SetTag("Real"); });
    StandInTemplates::Register({PoolerOf({"enemy_grunt"})}, catalog);
    EXPECT_EQ(engine::Templates::Instantiate("enemy_grunt")->tag(), "Real");
}

}  // namespace
}  // namespace Corvane::Brasswing
