/*
 * Checks that a template name can be turned into a new object tree. Register stores a builder, and
 * each Instantiate runs it on a fresh root, places that root and returns it. Awake waits until the
 * builder has set the fields, which Health makes visible by copying its hp at that moment. An
 * unknown name gives null, one error line and no new object.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/LifecycleRecorder.h"

namespace {

using TemplatesTest = test::HeadlessTest;

struct Health : engine::Behaviour {
    int hp = 0;
    // Starts at -1, a value that neither the default of 0 nor the template's 30 could leave
    // behind, so a missing Awake shows.
    int hpAtAwake = -1;
    void Awake() override { hpAtAwake = hp; }
};

void RegisterEnemy() {
    engine::Templates::Register("Enemy", [](engine::GameObject& root) {
        root.AddComponent<Health>()->hp = 30;
        engine::GameObject* weapon = engine::GameObject::Create("Weapon", root.transform());
        weapon->transform()->SetLocalPosition({1, 0});
        engine::GameObject* effect = engine::GameObject::Create("Effect", root.transform());
        effect->SetActive(false);
    });
}

TEST_F(TemplatesTest, InstantiateBuildsAFreshTreeAtThePlaceGiven) {
    RegisterEnemy();
    engine::GameObject* parent = engine::GameObject::Create("Lane");
    parent->transform()->SetPosition({100, 0});
    // The place given is in world space: 105 under a parent at 100 becomes a local x of 5, and the
    // weapon, 1 further along, stands at 106.
    engine::GameObject* first = engine::Instantiate("Enemy", {105, 2}, 0.0f, parent->transform());
    engine::GameObject* second = engine::Instantiate("Enemy", {0, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Enemy");
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(first->transform()->position().x, 105.0f);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(first->transform()->Find("Weapon")->position().x, 106.0f);
    EXPECT_FALSE(first->transform()->Find("Effect")->gameObject()->activeSelf());
    EXPECT_EQ(first->GetComponent<Health>()->hpAtAwake, 30) << "authored fields are set before Awake";
}

TEST_F(TemplatesTest, UnknownTemplateIsOneErrorLineAndNothingElse) {
    engine::LogCapture capture;
    const std::size_t before = engine::World::Get().ObjectCount();
    EXPECT_EQ(engine::Instantiate("Dragon"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Dragon'"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(engine::World::Get().ObjectCount(), before);
}

}  // namespace
