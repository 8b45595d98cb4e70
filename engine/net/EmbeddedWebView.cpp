#include "engine/net/EmbeddedWebView.h"

#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace engine {

namespace {

// Turns the GTK main context once per frame so the browser windows load and draw.
class GtkPump final : public EngineSystem {
public:
    GtkPump() { Application::AddSystem(this); }
    ~GtkPump() override { Application::RemoveSystem(this); }
    GtkPump(const GtkPump&) = delete;
    GtkPump& operator=(const GtkPump&) = delete;

    void PollInput() override {
        // Bounded, so a busy page cannot hold the frame.
        for (int i = 0; i < kMaxEventsPerFrame && g_main_context_iteration(nullptr, FALSE); ++i) {
        }
    }

private:
    static constexpr int kMaxEventsPerFrame = 200;
};

bool GtkReady() {
    static const bool ready = gtk_init_check(nullptr, nullptr);
    return ready;
}

}  // namespace

struct EmbeddedWebView::Widgets {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
};

namespace {

EmbeddedWebView* Owner(gpointer data) { return static_cast<EmbeddedWebView*>(data); }

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_STARTED && event != WEBKIT_LOAD_REDIRECTED) return;
    const gchar* uri = webkit_web_view_get_uri(view);
    if (uri != nullptr) Owner(data)->ReportPageStart(uri);
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        return FALSE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const gchar* uri = webkit_uri_request_get_uri(request);
    const std::string target = uri != nullptr ? uri : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && target.starts_with("https://")) return FALSE;
    // Plain http, other schemes and new windows are not opened; the address is still seen.
    webkit_policy_decision_ignore(decision);
    Owner(data)->ReportPageStart(target);
    return TRUE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    Owner(data)->ReportUserClosed();
    return TRUE;  // ReportUserClosed has destroyed the window
}

}  // namespace

WebViewFactory EmbeddedWebView::MakeFactory(Runtime& runtime) {
    if (!GtkReady()) return {};
    if (runtime.Find<GtkPump>() == nullptr) runtime.Install<GtkPump>();
    return [] { return std::make_shared<EmbeddedWebView>(); };
}

EmbeddedWebView::EmbeddedWebView() : m_widgets(std::make_unique<Widgets>()) {
    WebKitWebContext* context = webkit_web_context_get_default();
    webkit_website_data_manager_set_tls_errors_policy(webkit_web_context_get_website_data_manager(context),
                                                      WEBKIT_TLS_ERRORS_POLICY_FAIL);
    m_widgets->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(m_widgets->window), "Payment");
    gtk_window_set_default_size(GTK_WINDOW(m_widgets->window), 540, 960);
    m_widgets->view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(m_widgets->window), GTK_WIDGET(m_widgets->view));
    g_signal_connect(m_widgets->view, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(m_widgets->view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(m_widgets->window, "delete-event", G_CALLBACK(OnDelete), this);
}

EmbeddedWebView::~EmbeddedWebView() { Close(); }

void EmbeddedWebView::Load(const std::string& url) {
    if (m_closed) return;
    webkit_web_view_load_uri(m_widgets->view, url.c_str());
}

void EmbeddedWebView::Show(bool fade, WebViewEdge edge, float durationSeconds) {
    // A window of its own appears at once; fades and slides belong to in-game panels.
    (void)fade;
    (void)edge;
    (void)durationSeconds;
    if (!m_closed) gtk_widget_show_all(m_widgets->window);
}

void EmbeddedWebView::Close() {
    if (m_closed) return;
    m_closed = true;
    GtkWidget* window = std::exchange(m_widgets->window, nullptr);
    g_signal_handlers_disconnect_by_data(m_widgets->view, this);
    g_signal_handlers_disconnect_by_data(window, this);
    m_widgets->view = nullptr;
    gtk_widget_destroy(window);
}

void EmbeddedWebView::ReportPageStart(const std::string& url) {
    if (m_closed) return;
    // The listener may close this view and its owner forget it.
    const std::shared_ptr<EmbeddedWebView> keepAlive = shared_from_this();
    onPageStarted.Invoke(url);
}

void EmbeddedWebView::ReportUserClosed() {
    if (m_closed) return;
    const std::shared_ptr<EmbeddedWebView> keepAlive = shared_from_this();
    Close();
    onUserClosed.Invoke();
}

}  // namespace engine
