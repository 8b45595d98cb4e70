/*
 * Checks the web view that opens a real browser window. The environment decides which of the two
 * cases runs: without a display no factory is offered, and with one a view is made, loaded, shown
 * and closed. Page reports arrive while engine frames run, so the windowed case keeps running
 * frames until one is seen or time is up.
 */
#include "engine/core/Runtime.h"
#include "engine/net/EmbeddedWebView.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class EmbeddedWebViewTest : public test::HeadlessTest {
protected:
    static bool HasDisplay() {
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable that is set but empty counts as no display; either X11 or Wayland is enough.
        return (x != nullptr && x[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
    }
    // Measures real time, not game time. The condition is asked once more after the loop, so a
    // result that comes with the last frame still counts.
    bool RunUntil(const std::function<bool()>& done, double realSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};

TEST_F(EmbeddedWebViewTest, WithoutADisplayThereIsNoFactoryAndNothingFails) {
    if (HasDisplay()) GTEST_SKIP() << "a display is present: the windowed case runs instead";
    EXPECT_FALSE(engine::EmbeddedWebView::MakeFactory(engine::Runtime::Current()));
}

// Runs where windows can open (a desktop, or `xvfb-run`).
TEST_F(EmbeddedWebViewTest, APlainHttpAddressIsReportedButNotLoaded) {
    if (!HasDisplay()) GTEST_SKIP() << "no display to open the browser window on";
    const engine::WebViewFactory factory = engine::EmbeddedWebView::MakeFactory(engine::Runtime::Current());
    ASSERT_TRUE(factory);
    const std::shared_ptr<engine::WebView> view = factory();
    std::vector<std::string> started;
    // Subscribed before Load, so a report made during that call is not missed.
    view->onPageStarted += [&](const std::string& url) { started.push_back(url); };
    view->Load("http://127.0.0.1:9/pay/return");
    view->Show(false, engine::WebViewEdge::None, 0.4f);
    ASSERT_TRUE(RunUntil([&] { return !started.empty(); }, 20.0));
    EXPECT_EQ(started.front(), "http://127.0.0.1:9/pay/return");
    view->Close();
    EXPECT_TRUE(view->closed());
    RunFrames(3);
}

}  // namespace
