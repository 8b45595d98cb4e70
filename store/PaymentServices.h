#pragma once

#include "engine/net/WebView.h"
#include "store/PaymentSettings.h"

namespace engine {
class Runtime;
}

// What the running game gives its payment screens: the deployment settings (or why there
// are none) and the web views to show payment pages in. The app installs it at start;
// a Runtime without it has no payments, and the coin shop says so.
class PaymentServices {
public:
    PaymentServices(PaymentSettings settings, engine::WebViewFactory webViews)
        : m_settings(std::move(settings)), m_webViews(std::move(webViews)) {}

    static PaymentServices& Install(engine::Runtime& runtime, PaymentSettings settings,
                                    engine::WebViewFactory webViews);
    // The current Runtime's, or null.
    static const PaymentServices* Find();

    const PaymentSettings& settings() const { return m_settings; }
    const engine::WebViewFactory& webViews() const { return m_webViews; }

private:
    PaymentSettings m_settings;
    engine::WebViewFactory m_webViews;
};
