/*
 * Connects payments to a runtime: loads the settings, installs web requests with their certificate
 * bundle if usable, picks a web view factory, then installs the payment services.
 */
#include "app/PaymentSetup.h"

#include "engine/core/Log.h"
#include "engine/net/ScriptedWebView.h"
#include "engine/net/WebRequestSystem.h"
#include "store/PaymentServices.h"
#include "store/PaymentSettings.h"

#if BRASSWING_HAS_WEBKIT
#include "engine/net/EmbeddedWebView.h"
#endif

#include <memory>

namespace app {

void InstallPayments(engine::Runtime& runtime) {
    PaymentSettings settings = PaymentSettings::Load();
    if (!settings.available()) engine::Log::Info("payments are off: {}", settings.problem());
    engine::WebRequestSettings web;
    if (settings.available()) web.caBundle = settings.caBundle;
    engine::WebRequestSystem::Install(runtime, web);

    engine::WebViewFactory views;
#if BRASSWING_HAS_WEBKIT
    views = engine::EmbeddedWebView::MakeFactory(runtime);
#endif
    // Covers both a build without WebKit and an empty factory from MakeFactory.
    if (!views) views = [] { return std::make_shared<engine::ScriptedWebView>(); };
    // settings is moved away here, so available() and caBundle have to be read before this.
    PaymentServices::Install(runtime, std::move(settings), std::move(views));
}

}  // namespace app
