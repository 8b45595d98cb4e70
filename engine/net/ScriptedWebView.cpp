#include "engine/net/ScriptedWebView.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string_view Origin(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    const std::size_t path = url.find_first_of("/?#", scheme + 3);
    return path == std::string_view::npos ? url : url.substr(0, path);
}

bool HasScheme(std::string_view target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    return std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// The value of attribute name inside an opening tag's text, quoted with " or '.
std::string AttributeValue(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t next = at + name.size();
        while (next < tag.size() && tag[next] == ' ') ++next;
        if (startsWord && next < tag.size() && tag[next] == '=') {
            ++next;
            while (next < tag.size() && tag[next] == ' ') ++next;
            if (next < tag.size() && (tag[next] == '"' || tag[next] == '\'')) {
                const char quote = tag[next];
                const std::size_t end = tag.find(quote, next + 1);
                if (end == std::string_view::npos) return {};
                return std::string(tag.substr(next + 1, end - next - 1));
            }
        }
        at = next;
    }
    return {};
}

std::string DecodeAmpersands(std::string text) {
    std::size_t at = 0;
    while ((at = text.find("&amp;", at)) != std::string::npos) {
        text.replace(at, 5, "&");
        ++at;
    }
    return text;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

void ScriptedWebView::Load(const std::string& url) {
    if (m_closed) return;
    Navigate(url, kMaxRedirects);
}

void ScriptedWebView::Show(bool fade, WebViewEdge edge, float durationSeconds) {
    (void)fade;
    (void)edge;
    m_shown = true;
    m_showDuration = durationSeconds;
}

void ScriptedWebView::Close() {
    m_closed = true;
    m_shown = false;
    if (auto request = std::exchange(m_request, nullptr)) {
        request->SetOnCompleted(nullptr);
        request->Abort();
    }
}

void ScriptedWebView::CloseByUser() {
    if (m_closed) return;
    const std::shared_ptr<ScriptedWebView> keepAlive = shared_from_this();
    Close();
    onUserClosed.Invoke();
}

bool ScriptedWebView::FollowLink(std::string_view name) {
    if (m_closed || loading() || m_page.empty()) return false;
    const std::string href = FindLink(m_page, name);
    if (href.empty()) return false;
    Navigate(Resolve(m_currentUrl, href), kMaxRedirects);
    return true;
}

std::string ScriptedWebView::Resolve(std::string_view base, std::string_view target) {
    if (HasScheme(target)) return std::string(target);
    const std::string_view origin = Origin(base);
    if (target.starts_with("//")) {
        const std::size_t scheme = base.find("://");
        return std::string(base.substr(0, scheme + 1)) + std::string(target);
    }
    if (target.starts_with('/')) return std::string(origin) + std::string(target);
    std::string_view path = base.substr(origin.size());
    path = path.substr(0, path.find_first_of("?#"));
    const std::size_t lastSlash = path.rfind('/');
    const std::string_view folder = lastSlash == std::string_view::npos ? "/" : path.substr(0, lastSlash + 1);
    return std::string(origin) + std::string(folder) + std::string(target);
}

std::string ScriptedWebView::FindLink(std::string_view page, std::string_view name) {
    std::size_t at = 0;
    while ((at = page.find("<a", at)) != std::string_view::npos) {
        const std::size_t tagEnd = page.find('>', at);
        if (tagEnd == std::string_view::npos) return {};
        if (tagEnd == at + 2 || std::isspace(static_cast<unsigned char>(page[at + 2]))) {
            const std::string_view tag = page.substr(at, tagEnd - at);
            const std::size_t close = page.find("</a>", tagEnd);
            const std::string_view text =
                close == std::string_view::npos ? std::string_view{} : page.substr(tagEnd + 1, close - tagEnd - 1);
            if (AttributeValue(tag, "id") == name || Trimmed(text) == name) {
                return DecodeAmpersands(AttributeValue(tag, "href"));
            }
        }
        at = tagEnd;
    }
    return {};
}

void ScriptedWebView::Navigate(const std::string& url, int redirectsLeft) {
    if (m_request) {
        m_request->SetOnCompleted(nullptr);
        m_request->Abort();
        m_request = nullptr;
    }
    m_page.clear();
    m_loadError.clear();
    m_currentUrl = url;
    m_pageStarts.push_back(url);
    // The listener may close (and its owner forget) this view.
    const std::shared_ptr<ScriptedWebView> keepAlive = shared_from_this();
    onPageStarted.Invoke(url);
    if (m_closed) return;

    auto request = WebRequest::Get(url);
    const std::weak_ptr<ScriptedWebView> self = keepAlive;
    request->SetOnCompleted([self, redirectsLeft](const WebRequest& done) {
        if (auto view = self.lock()) view->Arrived(done, redirectsLeft);
    });
    m_request = request;
    request->Send();
}

void ScriptedWebView::Arrived(const WebRequest& request, int redirectsLeft) {
    if (m_closed || m_request.get() != &request) return;
    const std::shared_ptr<WebRequest> finished = std::move(m_request);
    const long status = request.responseCode();
    if (status >= 300 && status < 400 && !request.redirectLocation().empty()) {
        if (redirectsLeft <= 0) {
            m_loadError = "too many redirects";
            return;
        }
        Navigate(Resolve(m_currentUrl, request.redirectLocation()), redirectsLeft - 1);
        return;
    }
    if (request.result() != WebRequest::Result::Success) {
        m_loadError = request.error();
        return;
    }
    m_page = request.text();
}

}  // namespace engine
