#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One HTTPS exchange: a GET or a POST with headers and a raw UTF-8 body. Sent to the
// Runtime's WebRequestSystem, which pumps it once per frame on the main thread; when it ends
// it holds the status, the answer's body and, for a transport failure, the error. A routine
// waits for it with
//   auto request = engine::WebRequest::Post(url, body, {{"Content-Type", "application/json"}});
//   request->Send();
//   co_await request->Completion();
//   if (request->result() == engine::WebRequest::Result::Success) Use(request->text());
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post };
    // ConnectionError: no answer (refused, timed out, bad certificate, answer too large);
    // ProtocolError: the server answered with an HTTP status of 400 or more.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Completed = std::function<void(const WebRequest&)>;

    static std::shared_ptr<WebRequest> Get(std::string url, Headers headers = {});
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, Headers headers = {});

    // Starts the exchange. Without a web-request system in the Runtime it ends at once with
    // a ConnectionError. Sending twice does nothing.
    void Send();
    // Ends an exchange in flight as a ConnectionError ("aborted"); its callback still runs.
    void Abort();
    // Runs once, on the main thread, when the exchange ends.
    void SetOnCompleted(Completed completed) { m_onCompleted = std::move(completed); }
    WaitUntil Completion() const;

    Method method() const { return m_method; }
    const std::string& url() const { return m_url; }
    const std::string& body() const { return m_body; }
    const Headers& headers() const { return m_headers; }

    bool isDone() const { return m_result != Result::InProgress; }
    Result result() const { return m_result; }
    // The HTTP status; 0 when no answer came.
    long responseCode() const { return m_status; }
    const std::string& text() const { return m_text; }
    // Empty on success; the transport's message, or "HTTP <status>".
    const std::string& error() const { return m_error; }
    // The Location header of a redirect answer, empty otherwise.
    const std::string& redirectLocation() const { return m_location; }

    // Called by the system that carries the exchange.
    void Finish(Result result, long status, std::string error);
    std::string& mutableText() { return m_text; }
    void SetRedirectLocation(std::string location) { m_location = std::move(location); }

private:
    WebRequest(Method method, std::string url, std::string body, Headers headers);

    Method m_method;
    std::string m_url;
    std::string m_body;
    Headers m_headers;
    Result m_result = Result::InProgress;
    long m_status = 0;
    std::string m_text;
    std::string m_error;
    std::string m_location;
    Completed m_onCompleted;
    bool m_sent = false;
};

}  // namespace engine
