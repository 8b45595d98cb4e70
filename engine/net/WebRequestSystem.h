#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSettings.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine {

class Runtime;

// Carries the web requests of a run over libcurl's multi interface: at the start of every
// frame it moves every exchange in flight as far as it can without waiting, and finishes
// those that ended, so their routines resume in the same frame. No threads.
//
// Every exchange is HTTPS only, with peer and host verification, connects within 10 s,
// ends within 30 s (a timeout is a transport error), follows no redirect by itself and
// accepts at most kMaxAnswerBytes of answer, so a hostile server cannot take the memory.
class WebRequestSystem final : public EngineSystem {
public:
    static constexpr long kConnectTimeoutMs = 10'000;
    static constexpr long kTotalTimeoutMs = 30'000;
    static constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;

    // Installs the system into the Runtime and into its frame loop.
    static WebRequestSystem& Install(Runtime& runtime, WebRequestSettings settings = {});
    // The Runtime's system, or null when none was installed.
    static WebRequestSystem* Find();

    explicit WebRequestSystem(WebRequestSettings settings);
    ~WebRequestSystem() override;
    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;

    void PollInput() override { Pump(); }
    // One non-blocking turn of every exchange in flight.
    void Pump();

    // False (and the request fails at once) when the exchange cannot be set up.
    bool Start(std::shared_ptr<WebRequest> request);
    void Abort(const WebRequest& request);
    std::size_t inFlight() const { return m_transfers.size(); }
    // Raised as each exchange goes out, for diagnostics and tests that count what was sent.
    Event<const WebRequest&> requestStarted;
    const WebRequestSettings& settings() const { return m_settings; }

    // One exchange in curl's hands (defined with the system).
    struct Transfer;

private:
    void FinishTransfer(void* easy, int code);

    WebRequestSettings m_settings;
    void* m_multi = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace engine
