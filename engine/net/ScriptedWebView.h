#pragma once

#include "engine/net/WebRequest.h"
#include "engine/net/WebView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The headless web view: it fetches each page with a WebRequest, follows redirects (at most
// kMaxRedirects in a row), and follows the page's links when a test names them, reporting
// every page start as the embedded browser would. It runs no script and draws nothing.
//   auto view = std::make_shared<engine::ScriptedWebView>();
//   view->Load(url);                 // pumped by the frame loop like any request
//   view->FollowLink("pay");         // the <a> whose id or text is "pay"
class ScriptedWebView final : public WebView, public std::enable_shared_from_this<ScriptedWebView> {
public:
    static constexpr int kMaxRedirects = 10;

    void Load(const std::string& url) override;
    void Show(bool fade, WebViewEdge edge, float durationSeconds) override;
    void Close() override;
    bool closed() const override { return m_closed; }

    // Loads the target of the current page's link whose id or text is name; false when the
    // page is not loaded or has no such link.
    bool FollowLink(std::string_view name);
    // As if the player closed the browser window.
    void CloseByUser();

    bool loading() const { return m_request != nullptr; }
    bool shown() const { return m_shown; }
    float showDuration() const { return m_showDuration; }
    const std::string& currentUrl() const { return m_currentUrl; }
    const std::string& page() const { return m_page; }
    // The last failure to fetch a page, empty when the last page came.
    const std::string& loadError() const { return m_loadError; }
    const std::vector<std::string>& pageStarts() const { return m_pageStarts; }

    // The absolute URL of a link target written on a page at base.
    static std::string Resolve(std::string_view base, std::string_view target);
    // The href of the first <a> whose id attribute or text is name; empty when none.
    static std::string FindLink(std::string_view page, std::string_view name);

private:
    void Navigate(const std::string& url, int redirectsLeft);
    void Arrived(const WebRequest& request, int redirectsLeft);

    std::shared_ptr<WebRequest> m_request;
    std::string m_currentUrl;
    std::string m_page;
    std::string m_loadError;
    std::vector<std::string> m_pageStarts;
    float m_showDuration = 0.0f;
    bool m_shown = false;
    bool m_closed = false;
};

}  // namespace engine
