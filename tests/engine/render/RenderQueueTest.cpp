/*
 * Checks which renderers RenderQueue::Collect returns and in what order: by position of their
 * layer in the SortingLayers list, then by sorting order, then by creation. The fixture installs a
 * list of five layers, MakeSprite adds renderers and DrawOrder collects the queue afresh and
 * reduces it to names, first drawn first. Since creation breaks ties, the order of the MakeSprite
 * calls is part of each test. A separate test covers sprite sizes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/HeadlessTest.h"

#include <algorithm>

namespace {

class RenderQueueTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The position in this list is the drawing order, with Background at the back.
        engine::SortingLayers::SetLayers({"Background", "Default", "Board", "Gameplay", "Bullets"});
    }

    engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& layer, int order,
                                       engine::Transform* parent = nullptr) {
        auto* renderer = engine::GameObject::Create(name, parent)
                             ->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create("square"));
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // Collects again on each call, so a test can change a renderer and compare the order before
    // and after.
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (engine::Renderer* renderer : engine::RenderQueue::Collect()) names.push_back(renderer->name());
        return names;
    }
};

using Names = std::vector<std::string>;

// Extreme orders show that the layer decides first: the bullet at -5 still draws last and the
// background at 100 first. The text label sorts among the sprites, its 11 just above the 10 of
// unit-high.
TEST_F(RenderQueueTest, SortsByLayerThenOrderThenCreation) {
    MakeSprite("bullet", "Bullets", -5);
    MakeSprite("unit-high", "Gameplay", 10);
    MakeSprite("background", "Background", 100);
    MakeSprite("unit-low", "Gameplay", 0);
    MakeSprite("unit-tie-first", "Gameplay", 3);
    MakeSprite("unit-tie-second", "Gameplay", 3);
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::TextMesh>("07");
    label->SetSortingLayerName("Gameplay");
    label->SetSortingOrder(11);

    EXPECT_EQ(DrawOrder(),
              (Names{"background", "unit-low", "unit-tie-first", "unit-tie-second", "unit-high", "label", "bullet"}));
}

TEST_F(RenderQueueTest, LeavesOutWhatCannotBeSeen) {
    engine::GameObject* hiddenParent = engine::GameObject::Create("hidden parent");
    MakeSprite("shown", "Default", 0);
    MakeSprite("disabled", "Default", 0)->SetEnabled(false);
    MakeSprite("under inactive parent", "Default", 0, hiddenParent->transform());
    hiddenParent->SetActive(false);
    MakeSprite("no sprite", "Default", 0)->SetSprite(nullptr);
    engine::GameObject::Create("empty text")->AddComponent<engine::TextMesh>();
    engine::SpriteRenderer* destroyed = MakeSprite("destroyed", "Default", 0);

    // Belongs to no game object, so it must not turn up in the queue.
    engine::SpriteRenderer unattached(engine::Sprite::Create("loose"));
    engine::Object::Destroy(destroyed->gameObject());
    EXPECT_EQ(DrawOrder(), (Names{"shown", "destroyed"})) << "destruction waits for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(DrawOrder(), (Names{"shown"}));

    // Only the parent was switched off, so the child returns without being touched itself.
    hiddenParent->SetActive(true);
    EXPECT_EQ(DrawOrder(), (Names{"shown", "under inactive parent"}));
}

TEST_F(RenderQueueTest, UnknownLayerDrawsOnDefault) {
    engine::LogCapture capture;
    MakeSprite("board", "Board", 0);
    // Created after the board but drawn before it, because the fallback layer Default comes before
    // Board.
    MakeSprite("typo", "Bord", 0);
    MakeSprite("background", "Background", 0);
    EXPECT_EQ(DrawOrder(), (Names{"background", "typo", "board"}));
    EXPECT_EQ(DrawOrder(), (Names{"background", "typo", "board"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1) << "warned once, not every frame";
    EXPECT_EQ(capture.Lines().front().text, "Sorting layer 'Bord' does not exist; drawing on 'Default'");
}

TEST_F(RenderQueueTest, FollowsLayerChangesOnRenderersAndOnTheList) {
    engine::SpriteRenderer* unit = MakeSprite("unit", "Gameplay", 0);
    MakeSprite("board", "Board", 0);
    EXPECT_EQ(DrawOrder(), (Names{"board", "unit"}));

    unit->SetSortingLayerName("Default");
    EXPECT_EQ(DrawOrder(), (Names{"unit", "board"})) << "a carried unit over the delete button drops to Default";

    // Both layers stay in the list but swap places, so the order flips without any change to the
    // renderers.
    engine::SortingLayers::SetLayers({"Board", "Default"});
    EXPECT_EQ(DrawOrder(), (Names{"board", "unit"})) << "indices are re-resolved when the list changes";
}

TEST_F(RenderQueueTest, ManyRenderersComeAndGoWithoutLosingAny) {
    std::vector<engine::SpriteRenderer*> renderers;
    // Orders run from 49 down to 0, so drawing order is the reverse of creation order.
    for (int i = 0; i < 50; ++i) renderers.push_back(MakeSprite("s" + std::to_string(i), "Default", 49 - i));
    // Destroys only the renderer components, numbers 0, 3 and so on up to 48. That makes 17 and
    // leaves 33.
    for (int i = 0; i < 50; i += 3) engine::Object::Destroy(renderers[static_cast<std::size_t>(i)]);
    RunFrames(1);
    const std::vector<engine::Renderer*> queue = engine::RenderQueue::Collect();
    EXPECT_EQ(queue.size(), 33u);
    EXPECT_EQ(engine::Renderer::All().size(), 33u);
    // Checks the whole queue against the comparison itself, since removals from the middle could
    // disturb the order anywhere.
    EXPECT_TRUE(std::is_sorted(queue.begin(), queue.end(), [](const engine::Renderer* a, const engine::Renderer* b) {
        return engine::RenderQueue::DrawsBefore(*a, *b);
    }));
    // Number 49 has order 0 and is not among those destroyed, so it comes first.
    EXPECT_EQ(queue.front()->name(), "s49");
}

// Only the zero width is replaced, by 1; the valid height of 2.5 and the pivot stay as given.
TEST(SpriteTest, EmptySizeBecomesOneUnit) {
    engine::LogCapture capture;
    auto sprite = engine::Sprite::Create("chicken", {0, 2.5f}, {0.5f, 0});
    EXPECT_EQ(sprite->size(), (engine::Vector2{1, 2.5f}));
    EXPECT_EQ(sprite->pivot(), (engine::Vector2{0.5f, 0}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Sprite 'chicken'"));
}

}  // namespace
