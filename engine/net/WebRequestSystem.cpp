/*
 * Runs HTTPS exchanges on curl's multi interface without blocking. Start builds an easy handle
 * from a request and stores its Transfer in m_transfers, keyed by that handle. Pump lets curl
 * advance the stored transfers, and CollectAnswer appends arriving bytes to the request's text.
 * Pump and Abort both end a transfer through FinishTransfer, which translates curl's code into a
 * result and calls the request's Finish.
 */
#include "engine/net/WebRequestSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <string>

namespace engine {

// Owns what curl refers to by raw pointer during an exchange: the header list, the error buffer
// and, through the request, the POST body. Destroy it only after the easy handle is cleaned up.
struct WebRequestSystem::Transfer {
    std::shared_ptr<WebRequest> request;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    ~Transfer() { curl_slist_free_all(headers); }
};

namespace {

// curl_global_init is not safe to race, and must run before any other curl call: once per
// process, on the first system made.
void InitialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

std::size_t CollectAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<WebRequestSystem::Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string& text = transfer->request->mutableText();
    // Tests the total before appending, so the text never passes 1,048,576 bytes: with 1,040,000
    // held, a chunk of 16,384 would make 1,056,384 and is refused whole.
    if (text.size() + bytes > WebRequestSystem::kMaxAnswerBytes) {
        transfer->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    text.append(data, bytes);
    return bytes;
}

}  // namespace

WebRequestSystem& WebRequestSystem::Install(Runtime& runtime, WebRequestSettings settings) {
    WebRequestSystem& system = runtime.Install<WebRequestSystem>(std::move(settings));
    Application::AddSystem(&system);
    return system;
}

WebRequestSystem* WebRequestSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().Find<WebRequestSystem>() : nullptr;
}

WebRequestSystem::WebRequestSystem(WebRequestSettings settings) : m_settings(std::move(settings)) {
    InitialiseCurlOnce();
    m_multi = curl_multi_init();
}

WebRequestSystem::~WebRequestSystem() {
    Application::RemoveSystem(this);
    auto* multi = static_cast<CURLM*>(m_multi);
    // Requests still in flight end as aborted, so nothing waits on them forever.
    auto transfers = std::move(m_transfers);
    for (auto& [easy, transfer] : transfers) {
        // curl's teardown order: detach the easy handle from the multi, clean it up, and clean up
        // the multi last, after the loop.
        curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
        transfer->request->Finish(WebRequest::Result::ConnectionError, 0, "aborted");
    }
    curl_multi_cleanup(multi);
}

// Each failure path finishes the request before returning, so its callback may run inside this
// call.
bool WebRequestSystem::Start(std::shared_ptr<WebRequest> request) {
    CURL* easy = m_multi != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        request->Finish(WebRequest::Result::ConnectionError, 0, "web requests are not available");
        return false;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    const WebRequest& sent = *transfer->request;
    for (const auto& [name, value] : sent.headers()) {
        // A line break in a header would start a header (or a body) of its own.
        if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            curl_easy_cleanup(easy);
            transfer->request->Finish(WebRequest::Result::ConnectionError, 0, "a header holds a line break");
            return false;
        }
        transfer->headers = curl_slist_append(transfer->headers, fmt::format("{}: {}", name, value).c_str());
    }
    // Small bodies go at once; no 100-continue round trip.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, sent.url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_settings.caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, m_settings.caBundle.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Refuses an answer whose declared length is too big; CollectAnswer counts the bytes when no
    // length is declared.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxAnswerBytes));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CollectAnswer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    if (sent.method() == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. curl does not copy POSTFIELDS, so
        // the request must keep its body until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body().size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.body().data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        transfer->request->Finish(WebRequest::Result::ConnectionError, 0, "web request could not start");
        return false;
    }
    // A listener may abort the request, which erases its map entry; this extra reference keeps it
    // alive through the Invoke.
    const std::shared_ptr<WebRequest> started = transfer->request;
    m_transfers.emplace(easy, std::move(transfer));
    requestStarted.Invoke(*started);
    return true;
}

void WebRequestSystem::Abort(const WebRequest& request) {
    for (auto& [easy, transfer] : m_transfers) {
        if (transfer->request.get() != &request) continue;
        // Erases the entry the loop stands on, so the loop must not continue after it.
        FinishTransfer(easy, CURLE_ABORTED_BY_CALLBACK);
        return;
    }
}

void WebRequestSystem::Pump() {
    if (m_transfers.empty()) return;
    auto* multi = static_cast<CURLM*>(m_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Both values are passed by copy, since the message is no longer valid once its handle is
        // removed.
        FinishTransfer(message->easy_handle, message->data.result);
    }
}

void WebRequestSystem::FinishTransfer(void* easyHandle, int code) {
    const auto found = m_transfers.find(easyHandle);
    if (found == m_transfers.end()) return;
    // Taking the entry out of the map before Finish lets a completion callback call Start or Abort
    // without meeting this transfer again. The local still owns the buffers curl uses until
    // cleanup.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    m_transfers.erase(found);
    auto* easy = static_cast<CURL*>(easyHandle);

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    // The string belongs to the easy handle, so it is copied before cleanup. Redirects are not
    // followed: a 302 with a Location ends as Success with this URL set.
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
        transfer->request->SetRedirectLocation(location);
    }
    const auto result = static_cast<CURLcode>(code);
    std::string error;
    WebRequest::Result outcome = WebRequest::Result::Success;
    // Must be tested first: when CollectAnswer refuses data, curl reports only a write error, and
    // the flag gives the real cause.
    if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        outcome = WebRequest::Result::ConnectionError;
        error = fmt::format("answer larger than {} bytes", kMaxAnswerBytes);
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        outcome = WebRequest::Result::ConnectionError;
        error = "aborted";
    } else if (result != CURLE_OK) {
        outcome = WebRequest::Result::ConnectionError;
        error = transfer->error[0] != '\0' ? std::string(transfer->error) : std::string(curl_easy_strerror(result));
    } else if (status >= 400) {
        outcome = WebRequest::Result::ProtocolError;
        error = fmt::format("HTTP {}", status);
    }
    // A status may have arrived before the transfer broke, for example 200 and then a timeout; it
    // is dropped.
    if (outcome == WebRequest::Result::ConnectionError) status = 0;
    curl_multi_remove_handle(static_cast<CURLM*>(m_multi), easy);
    curl_easy_cleanup(easy);
    transfer->request->Finish(outcome, status, std::move(error));
}

}  // namespace engine
