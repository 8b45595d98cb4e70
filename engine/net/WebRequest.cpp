/*
 * Holds one web request and its outcome, while a separate system does the transfer. Send hands
 * that system a shared pointer; the system fills in the answer and calls Finish, or Send calls
 * Finish itself when no system is found. Finish moves the result away from InProgress, which is
 * what Abort and the Completion routine test.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebRequestSystem.h"

namespace engine {

WebRequest::WebRequest(Method method, std::string url, std::string body, Headers headers)
    : m_method(method), m_url(std::move(url)), m_body(std::move(body)), m_headers(std::move(headers)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Headers headers) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}, std::move(headers)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, Headers headers) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(Method::Post, std::move(url), std::move(body), std::move(headers)));
}

void WebRequest::Send() {
    if (m_sent) return;
    m_sent = true;
    WebRequestSystem* system = WebRequestSystem::Find();
    if (system == nullptr) {
        Finish(Result::ConnectionError, 0, "no web request system");
        return;
    }
    system->Start(shared_from_this());
}

void WebRequest::Abort() {
    if (isDone()) return;
    if (WebRequestSystem* system = WebRequestSystem::Find()) system->Abort(*this);
    // Covers a request for which the system held no transfer.
    if (!isDone()) Finish(Result::ConnectionError, 0, "aborted");
}

WaitUntil WebRequest::Completion() const {
    // The routine keeps the request alive while it waits.
    std::shared_ptr<const WebRequest> self = shared_from_this();
    return WaitUntil{[self] { return self->isDone(); }};
}

void WebRequest::Finish(Result result, long status, std::string error) {
    if (isDone()) return;
    m_result = result;
    m_status = status;
    m_error = std::move(error);
    if (m_onCompleted) {
        // The result fields are already final when the callback runs. Moving it to a local drops
        // its captures on return, even one that owns this request.
        const Completed completed = std::move(m_onCompleted);
        m_onCompleted = nullptr;
        completed(*this);
    }
}

}  // namespace engine
