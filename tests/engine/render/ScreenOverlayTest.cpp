/*
 * Checks that overlay drawers are called in the right order, can be removed while a frame is being
 * drawn, run in frames without a window and are forgotten when the runtime restarts. The drawers
 * append their name and the canvas size to one shared journal, so comparing that vector shows both
 * who was called and in which sequence. A last test checks how the null canvas measures text.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullCanvas.h"
#include "engine/render/NullRenderSystem.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class NamedDrawer : public engine::OverlayDrawer {
public:
    NamedDrawer(std::vector<std::string>* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    void DrawOverlay(engine::RenderCanvas& canvas) override {
        m_journal->push_back(m_name + "@" + std::to_string(canvas.width()) + "x" + std::to_string(canvas.height()));
        // Runs after the journal entry is written, so a drawer that changes the overlay from here
        // has already been recorded.
        if (onDraw) onDraw();
    }
    std::function<void()> onDraw;

private:
    std::vector<std::string>* m_journal;
    std::string m_name;
};

class ScreenOverlayTest : public test::HeadlessTest {
protected:
    std::vector<std::string> journal;
    NamedDrawer low{&journal, "low"};
    NamedDrawer high{&journal, "high"};
    NamedDrawer same{&journal, "same"};
};

TEST_F(ScreenOverlayTest, DrawersRunByOrderThenByArrival) {
    engine::ScreenOverlay::Add(&high, 10);
    engine::ScreenOverlay::Add(&low, 0);
    engine::ScreenOverlay::Add(&same, 0);
    // The second Add of the same drawer changes nothing: low keeps order 0 and its place before
    // same. Had it moved to order 5, the journal would start with same.
    engine::ScreenOverlay::Add(&low, 5);
    engine::NullCanvas canvas(540, 960);
    engine::ScreenOverlay::DrawAll(canvas);
    EXPECT_EQ(journal, (std::vector<std::string>{"low@540x960", "same@540x960", "high@540x960"}));
}

TEST_F(ScreenOverlayTest, ADrawerRemovedDuringTheFrameIsNotCalled) {
    low.onDraw = [this] { engine::ScreenOverlay::Remove(&high); };
    engine::ScreenOverlay::Add(&low, 0);
    engine::ScreenOverlay::Add(&high, 1);
    engine::NullCanvas canvas(10, 10);
    engine::ScreenOverlay::DrawAll(canvas);
    EXPECT_EQ(journal, (std::vector<std::string>{"low@10x10"}));
}

TEST_F(ScreenOverlayTest, HeadlessRunsStillCallTheOverlayEveryFrame) {
    engine::NullRenderSystem system;
    engine::Application::AddSystem(&system);
    engine::ScreenOverlay::Add(&low);
    RunFrames(3);
    // The system lives on this test's stack, so it is unregistered before it goes out of scope.
    engine::Application::RemoveSystem(&system);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(system.framesRendered(), 3);
}

TEST_F(ScreenOverlayTest, TheResetForgetsDrawers) {
    engine::ScreenOverlay::Add(&low);
    RestartRuntime();
    EXPECT_FALSE(engine::ScreenOverlay::Contains(&low));
}

TEST(NullCanvas, MeasuresCodePointsNotBytes) {
    engine::NullCanvas canvas(1, 1);
    // The second string is two code points of two UTF-8 bytes each; counting bytes would make it
    // twice as wide as "ab".
    EXPECT_FLOAT_EQ(canvas.MeasureText("ab", 20.0f, false).x, canvas.MeasureText("\xC3\xA9\xC3\xA9", 20.0f, false).x);
    EXPECT_FLOAT_EQ(canvas.MeasureText("ab", 20.0f, false).y, 20.0f);
}

}  // namespace
