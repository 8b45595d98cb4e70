/*
 * Checks that SpriteOrder gives a sprite the stored counter as its sorting order each time its
 * object is enabled, and then moves the counter on by one. The counter is kept in Pref, so the
 * tests set it there and read it back.
 */
#include "ui/SpriteOrder.h"

#include "data/Pref.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "tests/support/HeadlessTest.h"

#include <limits>

namespace Corvane::Brasswing {
namespace {

class SpriteOrderTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A new store in memory for each test, so the counter starts at 0.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
    }

    static engine::SpriteRenderer* MakeSprite(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Inactive while it is built, so adding SpriteOrder takes no number yet; the order in
        // which a test activates the sprites decides their numbers.
        object->SetActive(false);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        object->AddComponent<SpriteOrder>();
        return renderer;
    }
};

TEST_F(SpriteOrderTest, EachEnabledSpriteIsDrawnAboveThoseBeforeItAndTheCounterIsStored) {
    Pref::SetSpriteOrder(5);
    engine::SpriteRenderer* first = MakeSprite("First");
    engine::SpriteRenderer* second = MakeSprite("Second");
    first->gameObject()->SetActive(true);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(first->sortingOrder(), 5);
    EXPECT_EQ(second->sortingOrder(), 6);
    EXPECT_EQ(Pref::SpriteOrder(), 7);

    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(first->sortingOrder(), 7) << "taken from the pool again, it comes on top";
    EXPECT_EQ(Pref::SpriteOrder(), 8);
}

TEST_F(SpriteOrderTest, WithoutASpriteNothingIsCountedAndTheCounterNeverOverflows) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<SpriteOrder>();
    EXPECT_EQ(Pref::SpriteOrder(), 0) << "an object without a sprite takes no number";

    Pref::SetSpriteOrder(std::numeric_limits<int>::max());
    engine::SpriteRenderer* last = MakeSprite("Last");
    last->gameObject()->SetActive(true);
    // The highest number is still given out, but the counter stays there, since one more would
    // overflow the int.
    EXPECT_EQ(last->sortingOrder(), std::numeric_limits<int>::max());
    EXPECT_EQ(Pref::SpriteOrder(), std::numeric_limits<int>::max()) << "it stops at the top";
}

}  // namespace
}  // namespace Corvane::Brasswing
