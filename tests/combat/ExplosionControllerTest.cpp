/*
 * Checks how an explosion finds actors in its radius, casts a ray to them and deals damage that
 * falls off with distance. The fixture places recording dummies, blockers and an explosion at the
 * origin, then steps frames and reads the recorded hits. Objects that should be there for the
 * first scan must be added before the first RunFrames, because an explosion uses up its single
 * damage pass as soon as it finds a target.
 */
#include "combat/ExplosionController.h"

#include "combat/Actor.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/combat/CombatTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Corvane::Brasswing::Actor;
using Corvane::Brasswing::ExplosionController;

// An actor that only records its hits.
class Dummy : public Actor {
public:
    // One entry per hit. The dummy neither dies nor leaves the area, so an unwanted second damage
    // pass would show up as a second entry.
    std::vector<float> hits;
    void TakeDamage(float damage) override { hits.push_back(damage); }
};

class ExplosionControllerTest : public test::HeadlessTest {
protected:
    // A dummy with a circle of radius 0.5 at (x, y) on the enemy layer.
    Dummy* AddDummy(float x, float y) {
        engine::GameObject* object = engine::GameObject::Create("Dummy");
        object->SetLayer(test::kEnemyLayer);
        object->transform()->SetPosition({x, y, 0.0f});
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        return object->AddComponent<Dummy>();
    }

    // Something in the way that is not an actor.
    void AddBlocker(float x, float y) {
        // The crate shares the dummies' layer, so the explosion's mask lets it through. What sets
        // it apart is the missing Actor component.
        engine::GameObject* object = engine::GameObject::Create("Crate");
        object->SetLayer(test::kEnemyLayer);
        object->transform()->SetPosition({x, y, 0.0f});
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    }

    ExplosionController* AddExplosion(float damage = 100.0f, float radius = 2.0f) {
        engine::GameObject* object = engine::GameObject::Create("Explosion");
        auto* explosion = object->AddComponent<ExplosionController>();
        explosion->Configure(test::kEnemyMask, radius, damage);
        return explosion;
    }
};

// The distance in the formula runs from the ray's entry point to the actor's own centre, not to
// the explosion. Both circles are entered 0.5 from their centres, so both actors take 75, although
// one stands at 1.5 and the other at 1.9. Measured from the explosion, the values would differ.
TEST_F(ExplosionControllerTest, DamageFallsOffFromWhereTheRayEntersTheActor) {
    Dummy* near = AddDummy(1.5f, 0.0f);
    Dummy* far = AddDummy(0.0f, -1.9f);
    AddExplosion();
    RunFrames(1);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_NEAR(near->hits[0], 75.0f, 0.01f) << "entered 0.5 from its centre: 100 x (1 - 0.5 / 2)";
    ASSERT_EQ(far->hits.size(), 1u);
    EXPECT_NEAR(far->hits[0], 75.0f, 0.01f);
    RunFrames(5);
    EXPECT_EQ(near->hits.size(), 1u) << "one damage pass only";
}

TEST_F(ExplosionControllerTest, ABlockedFirstActorEndsThePassForEveryone) {
    Dummy* hidden = AddDummy(1.5f, 0.0f);
    Dummy* open = AddDummy(-1.5f, 0.0f);
    // The crate covers 0.6 to 0.8 on the line to the hidden dummy and leaves the other side free.
    // The outcome also depends on the hidden dummy being taken first, since an actor handled
    // before the blocked one would have been hit.
    AddBlocker(0.7f, 0.0f);
    AddExplosion();
    RunFrames(1);
    EXPECT_TRUE(hidden->hits.empty());
    EXPECT_TRUE(open->hits.empty()) << "the pass ended at the first blocked actor";
}

TEST_F(ExplosionControllerTest, WaitsForTheFirstActorInRangeThenNeverDamagesAgain) {
    ExplosionController* explosion = AddExplosion();
    // Frames without a target do not use up the damage pass. The dummy added afterwards at 1.0 is
    // entered at 0.5, again 0.5 from its centre, which gives 75.
    RunFrames(3);
    EXPECT_TRUE(explosion->Targets().empty());
    Dummy* dummy = AddDummy(1.0f, 0.0f);
    RunFrames(1);
    ASSERT_EQ(dummy->hits.size(), 1u);
    EXPECT_NEAR(dummy->hits[0], 75.0f, 0.01f);
    RunFrames(10);
    EXPECT_EQ(dummy->hits.size(), 1u);
}

TEST_F(ExplosionControllerTest, AReusedExplosionDamagesAgain) {
    Dummy* dummy = AddDummy(1.5f, 0.0f);
    ExplosionController* explosion = AddExplosion();
    RunFrames(1);
    // Switching off and on stands for the way through the pool. It must clear the mark of a
    // finished pass, or the second activation would deal nothing and the count would stay at 1.
    explosion->gameObject()->SetActive(false);
    explosion->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(dummy->hits.size(), 2u) << "back from its pool, it scans afresh";
}

}  // namespace
