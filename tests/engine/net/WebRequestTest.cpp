/*
 * Runs web requests that all end without a server's answer: refused ones, aborted ones and one cut
 * off by the end of its runtime. The fixture installs a WebRequestSystem into the current Runtime,
 * Send hands it the request, and Wait runs frames until the request is done. Completion callbacks
 * are counted to show that each request ends exactly once, and inFlight() must be back at zero.
 */
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class WebRequestTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        // Comes first, because Install below needs a current Runtime.
        test::HeadlessTest::SetUp();
        system = &engine::WebRequestSystem::Install(engine::Runtime::Current());
    }
    // Gives up silently after ten seconds, so the caller must check isDone() itself.
    void Wait(const engine::WebRequest& request) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Not owned here. The test that restarts the runtime leaves it alone afterwards.
    engine::WebRequestSystem* system = nullptr;
};

// Nothing of these leaves the machine: only https is spoken, and a header cannot carry a
// line break into the request.
TEST_F(WebRequestTest, UnsafeRequestsEndAsTransportErrorsWithoutAnAnswer) {
    // Two rows are refused for their scheme and two for a line break: CR LF in a header value, a
    // lone LF in a header name.
    const struct {
        const char* name;
        std::shared_ptr<engine::WebRequest> request;
    } cases[] = {
        {"plain http", engine::WebRequest::Get("http://127.0.0.1:9/")},
        {"a local file", engine::WebRequest::Get("file:///etc/passwd")},
        {"line break in a value",
         engine::WebRequest::Post("https://127.0.0.1:9/", "{}", {{"X-Note", "a\r\nX-Injected: 1"}})},
        {"line break in a name", engine::WebRequest::Get("https://127.0.0.1:9/", {{"X-\nNote", "a"}})},
    };
    for (const auto& c : cases) {
        int completions = 0;
        c.request->SetOnCompleted([&](const engine::WebRequest&) { ++completions; });
        c.request->Send();
        Wait(*c.request);
        // Stops the test here, since the result of an unfinished request would mean nothing.
        ASSERT_TRUE(c.request->isDone()) << c.name;
        EXPECT_EQ(c.request->result(), engine::WebRequest::Result::ConnectionError) << c.name;
        EXPECT_EQ(c.request->responseCode(), 0) << c.name;
        EXPECT_TRUE(c.request->text().empty()) << c.name;
        EXPECT_FALSE(c.request->error().empty()) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
    }
    EXPECT_EQ(system->inFlight(), 0u);
}

TEST_F(WebRequestTest, AbortingEndsTheRequestAtOnceAndOnce) {
    auto request = engine::WebRequest::Get("https://127.0.0.1:9/");
    int completions = 0;
    request->SetOnCompleted([&](const engine::WebRequest& done) {
        ++completions;
        EXPECT_EQ(done.error(), "aborted");
    });
    request->Send();
    // No frame runs between Send and the checks, so the callback has to come from within the first
    // Abort; the second adds nothing.
    request->Abort();
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(system->inFlight(), 0u);
}

TEST_F(WebRequestTest, ARequestStillInFlightWhenTheRuntimeEndsIsAborted) {
    auto request = engine::WebRequest::Get("https://127.0.0.1:9/");
    request->Send();
    RestartRuntime();
    // The test's own shared pointer keeps the request readable after its runtime has gone.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), engine::WebRequest::Result::ConnectionError);
}

}  // namespace
