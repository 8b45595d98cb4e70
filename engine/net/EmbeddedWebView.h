#pragma once

#include "engine/net/WebView.h"

#include <memory>
#include <string>

namespace engine {

class Runtime;

// The windowed game's web view: a WebKitGTK browser in a top-level window of its own,
// driven from the frame loop (the GTK main context is turned once per frame, no threads).
// Certificate errors always stop a page; a navigation to anything but https:// is reported
// as a page start (so its owner sees the return address) and not loaded.
//   WebViewFactory factory = EmbeddedWebView::MakeFactory(runtime);
//   if (!factory) factory = [] { return std::make_shared<ScriptedWebView>(); };
class EmbeddedWebView final : public WebView, public std::enable_shared_from_this<EmbeddedWebView> {
public:
    // A factory of embedded views, with the GTK pump installed in the runtime's frame loop;
    // empty when there is no display to open windows on (headless runs, CI).
    static WebViewFactory MakeFactory(Runtime& runtime);

    EmbeddedWebView();
    ~EmbeddedWebView() override;
    EmbeddedWebView(const EmbeddedWebView&) = delete;
    EmbeddedWebView& operator=(const EmbeddedWebView&) = delete;

    void Load(const std::string& url) override;
    void Show(bool fade, WebViewEdge edge, float durationSeconds) override;
    void Close() override;
    bool closed() const override { return m_closed; }

    // Called from the browser's signals.
    void ReportPageStart(const std::string& url);
    void ReportUserClosed();

private:
    struct Widgets;
    std::unique_ptr<Widgets> m_widgets;
    bool m_closed = false;
};

}  // namespace engine
