/*
 * Checks the scripted web view, which reads links out of page text, and web requests in a runtime
 * where no WebRequestSystem is installed. Resolve and FindLink are static functions of their
 * arguments, so their tests need no runtime. The other tests use the headless fixture and run no
 * frames: each outcome must be in place when the call returns.
 */
#include "engine/net/ScriptedWebView.h"
#include "engine/net/WebRequest.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace {

using test::HeadlessTest;

TEST(ScriptedWebViewLinks, ResolvesTargetsAgainstThePage) {
    struct Case {
        const char* base;
        const char* target;
        const char* expected;
    };
    // A path with a leading slash keeps scheme, host and port. A bare name replaces the last
    // segment and drops the query, so "done" on /pay/PO1?x=1 gives /pay/done. A target starting
    // with two slashes borrows only the scheme, and one with its own scheme stands as it is.
    const Case cases[] = {
        {"https://pay.test:8443/pay/PO1", "/pay/PO1/pay", "https://pay.test:8443/pay/PO1/pay"},
        {"https://pay.test/pay/PO1?x=1", "done", "https://pay.test/pay/done"},
        {"https://pay.test", "done", "https://pay.test/done"},
        {"https://pay.test/a/b", "https://other.test/c", "https://other.test/c"},
        {"https://pay.test/a/b", "//cdn.test/x", "https://cdn.test/x"},
        {"https://pay.test/a/b", "http://", "http://"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ScriptedWebView::Resolve(c.base, c.target), c.expected) << c.target;
}

TEST(ScriptedWebViewLinks, FindsALinkByIdOrByItsText) {
    // The page holds the awkward forms: an abbr tag that starts like an anchor, both kinds of
    // quotes, an escaped ampersand, spaces around a link's text and an anchor without href.
    const std::string page =
        "<html><body><abbr>no link</abbr><a class=\"x\" id=\"pay\" href=\"/pay/1/pay?a=1&amp;b=2\">Pay now</a>"
        "<a href='/pay/1/cancel'> Cancel </a><a id=\"broken\">no target</a></body></html>";
    // The id and the visible text lead to the same target, with &amp; decoded to a plain
    // ampersand.
    EXPECT_EQ(engine::ScriptedWebView::FindLink(page, "pay"), "/pay/1/pay?a=1&b=2");
    EXPECT_EQ(engine::ScriptedWebView::FindLink(page, "Pay now"), "/pay/1/pay?a=1&b=2");
    EXPECT_EQ(engine::ScriptedWebView::FindLink(page, "Cancel"), "/pay/1/cancel");
    // A link without a target and a link that is not there both give an empty string, so callers
    // cannot tell them apart.
    EXPECT_EQ(engine::ScriptedWebView::FindLink(page, "broken"), "");
    EXPECT_EQ(engine::ScriptedWebView::FindLink(page, "missing"), "");
    EXPECT_EQ(engine::ScriptedWebView::FindLink("<a id=\"pay\" href=\"/x\"", "pay"), "") << "an unclosed tag";
}

class ScriptedWebViewTest : public HeadlessTest {};

TEST_F(ScriptedWebViewTest, WithoutAWebRequestSystemAPageStartsAndFailsToLoad) {
    auto view = std::make_shared<engine::ScriptedWebView>();
    std::vector<std::string> started;
    view->onPageStarted += [&](const std::string& url) { started.push_back(url); };
    view->Load("https://pay.test/pay/1");
    // The start is reported even though the load then fails, and it is reported once.
    EXPECT_EQ(started, std::vector<std::string>{"https://pay.test/pay/1"});
    EXPECT_FALSE(view->loading());
    EXPECT_FALSE(view->loadError().empty());
    EXPECT_FALSE(view->FollowLink("pay")) << "no page arrived";
}

TEST_F(ScriptedWebViewTest, AClosedViewLoadsAndReportsNothing) {
    auto view = std::make_shared<engine::ScriptedWebView>();
    int started = 0;
    view->onPageStarted += [&](const std::string&) { ++started; };
    view->Show(false, engine::WebViewEdge::None, 0.4f);
    // Close also hides the view, so shown() is false below despite the earlier Show.
    view->Close();
    view->Load("https://pay.test/");
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(view->shown());
}

TEST_F(ScriptedWebViewTest, ARequestWithoutASystemEndsAtOnceAsATransportError) {
    auto request = engine::WebRequest::Get("https://pay.test/");
    int completed = 0;
    request->SetOnCompleted([&](const engine::WebRequest&) { ++completed; });
    // The first Send already ends the request; the second finds it done and must not call back
    // again.
    request->Send();
    request->Send();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), engine::WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(completed, 1) << "the callback runs once however often it is sent";
}

}  // namespace
