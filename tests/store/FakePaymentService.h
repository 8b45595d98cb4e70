#pragma once

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/storage/JsonRecord.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace test {

// The stand-in payment service (tests/payment_service/fake_payment_service.py) in a child
// process: it makes its own throw-away certificate authority, listens on 127.0.0.1 on a
// free port, and is stopped when this object goes. Control and Log talk to it through the
// Runtime's web request system, which must trust ca().
class FakePaymentService {
public:
    // Certificate kinds the service can present.
    static constexpr const char* kGoodCertificate = "good";
    static constexpr const char* kWrongName = "wrong-name";
    static constexpr const char* kOtherAuthority = "other-authority";

    FakePaymentService() = default;
    ~FakePaymentService();
    FakePaymentService(const FakePaymentService&) = delete;
    FakePaymentService& operator=(const FakePaymentService&) = delete;

    // Why the service cannot run on this machine (no python3 or openssl), empty when it can.
    static std::string MissingTools();

    // Starts it with its files in folder; false with the reason when it did not come up.
    bool Start(const std::filesystem::path& folder, const std::string& appKey, const std::string& appSecret,
               const std::string& certificate, std::string& problem);
    void Stop();

    const std::string& baseUrl() const { return m_baseUrl; }
    const std::filesystem::path& ca() const { return m_ca; }

    // Changes how it answers (see the script's settings); false when it did not take them.
    bool Control(const engine::Json& settings) const;
    // What it has received: {"requests": [{op, ok, reason, order_no, t}], "orders": {...}}.
    engine::Json Log() const;
    // How many requests reached it, read from its own record on disk (works when the client
    // could not connect at all).
    int RecordedRequests() const;

    // Waits (pumping the web request system, no frames) until the request ends.
    static bool Exchange(const std::shared_ptr<engine::WebRequest>& request, double seconds = 10.0);
    // Runs frames (runFrame) until done holds, letting every request in flight end before
    // each; false when realSeconds of wall time pass first.
    static bool Settle(engine::WebRequestSystem& web, const std::function<void()>& runFrame,
                       const std::function<bool()>& done, double realSeconds);

private:
    pid_t m_pid = -1;
    std::string m_baseUrl;
    std::filesystem::path m_ca;
    std::filesystem::path m_folder;
};

}  // namespace test
