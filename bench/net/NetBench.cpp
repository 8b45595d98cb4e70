// The per-frame pump of web requests: idle (no request in flight), and with three requests in
// flight, against curl's own multi interface turning three handles of the same kind. The
// requests go to a local socket that listens but never answers, so they stay in flight for
// the whole run without any server of our own.
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A listening socket on 127.0.0.1: the kernel completes the connections, nobody speaks TLS.
class SilentListener {
public:
    SilentListener() {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_socket, 16);
        socklen_t length = sizeof address;
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentListener() { ::close(m_socket); }
    const std::string& url() const { return m_url; }

private:
    int m_socket = -1;
    std::string m_url;
};

void BM_PumpIdle(benchmark::State& state) {
    engine::Runtime runtime;
    engine::WebRequestSystem& system = engine::WebRequestSystem::Install(runtime);
    for (auto _ : state) system.Pump();
}
BENCHMARK(BM_PumpIdle);

void BM_PumpThreeInFlight(benchmark::State& state) {
    SilentListener listener;
    engine::Runtime runtime;
    engine::WebRequestSystem& system = engine::WebRequestSystem::Install(runtime);
    std::vector<std::shared_ptr<engine::WebRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(engine::WebRequest::Post(listener.url(), "{\"a\":\"1\"}"));
        requests.back()->Send();
    }
    for (auto _ : state) system.Pump();
    state.counters["in_flight"] = static_cast<double>(system.inFlight());
}
BENCHMARK(BM_PumpThreeInFlight);

void BM_RawCurlMultiThreeInFlight(benchmark::State& state) {
    SilentListener listener;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> handles;
    for (int i = 0; i < 3; ++i) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, listener.url().c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "{\"a\":\"1\"}");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_multi_add_handle(multi, easy);
        handles.push_back(easy);
    }
    int running = 0;
    for (auto _ : state) {
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (curl_multi_info_read(multi, &queued) != nullptr) {
        }
    }
    state.counters["in_flight"] = running;
    for (CURL* easy : handles) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi);
}
BENCHMARK(BM_RawCurlMultiThreeInFlight);

}  // namespace
