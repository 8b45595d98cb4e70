#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Where a web view slides in from when it is shown.
enum class WebViewEdge { None, Top, Left, Bottom, Right };

// An in-app browser page: made by its owner, told to load a URL, shown, and closed. It
// reports the URL of every page that starts loading, the first one and every redirect or
// followed link after it, so its owner can tell when the page flow has reached a known
// address. After Close it loads nothing and reports nothing.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void Load(const std::string& url) = 0;
    virtual void Show(bool fade, WebViewEdge edge, float durationSeconds) = 0;
    virtual void Close() = 0;
    virtual bool closed() const = 0;

    Event<const std::string&> onPageStarted;
    // The player closed the view's own window (the embedded browser); the view is closed.
    Event<> onUserClosed;
};

// Makes the web views of a screen: the windowed game's embedded browser, or the headless
// scripted view in tests.
using WebViewFactory = std::function<std::shared_ptr<WebView>()>;

}  // namespace engine
