/*
 * Runs a Python payment service as a child process and gives tests the means to talk to it. Start
 * launches the script, waits for its ready file and takes the port and the certificate authority's
 * path from it; later requests go to that address. Exchange and Settle both wait by pumping the
 * web request system, but only Settle runs frames in between. Control and Log need a successful
 * Start and an installed web request system, while RecordedRequests reads the service's file in
 * the start folder and so needs no working connection.
 */
#include "tests/store/FakePaymentService.h"

#include "engine/net/WebRequestSystem.h"
#include "engine/storage/CheckedJson.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

namespace {

// Looks through the PATH folders in order for an executable; an unset PATH is read as an empty
// one, so nothing is found.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // Empty entries, as in "/bin::/usr/bin", are skipped; otherwise the lookup would try
        // "/python3" in the root folder.
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

FakePaymentService::~FakePaymentService() { Stop(); }

std::string FakePaymentService::MissingTools() {
    if (!OnPath("python3")) return "python3 is not installed: the payment service tests need it";
    if (!OnPath("openssl")) return "the openssl command is not installed: the payment service tests need it";
    return {};
}

bool FakePaymentService::Start(const std::filesystem::path& folder, const std::string& appKey,
                               const std::string& appSecret, const std::string& certificate, std::string& problem) {
    const std::filesystem::path script =
        std::filesystem::path(BRASSWING_SOURCE_DIR) / "tests" / "payment_service" / "fake_payment_service.py";
    m_folder = folder;
    const std::filesystem::path ready = folder / "ready.json";
    // The secret goes through a private file, never on a command line others can list.
    const std::filesystem::path secretFile = folder / "secret";
    {
        const int fd = ::open(secretFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // A short write counts as a failure too, since a partial secret would not match the one
        // the client signs with.
        if (fd < 0 || ::write(fd, appSecret.data(), appSecret.size()) != static_cast<ssize_t>(appSecret.size())) {
            if (fd >= 0) ::close(fd);
            problem = "cannot write the service's secret file";
            return false;
        }
        ::close(fd);
    }
    std::vector<std::string> arguments = {"python3",           script.string(),     "--folder",      folder.string(),
                                          "--ready-file",      ready.string(),      "--app-key",     appKey,
                                          "--app-secret-file", secretFile.string(), "--certificate", certificate};
    // posix_spawnp wants a null-ended array of char pointers. They point into arguments, which
    // must not change or go away before the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (::posix_spawnp(&m_pid, "python3", nullptr, nullptr, argv.data(), environ) != 0) {
        // A failed spawn leaves the pid unspecified, and Stop must not signal whatever it holds.
        m_pid = -1;
        problem = "python3 could not be started";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(ready)) {
        int status = 0;
        // Checking without blocking notices a child that died early instead of waiting out the 30
        // s. The check also reaps it, so m_pid is reset: the system may give that id to another
        // process.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            problem = "the payment service stopped while starting";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            problem = "the payment service did not start within 30 s";
            Stop();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine::Json facts;
    engine::JsonIssue issue;
    if (!engine::CheckedJson::Parse(ReadAll(ready), {4096, 4}, facts, issue) || !facts.contains("port")) {
        problem = "the payment service wrote no port";
        // The child is still running here, so a failed Start has to end it before returning.
        Stop();
        return false;
    }
    m_baseUrl = "https://127.0.0.1:" + std::to_string(facts["port"].get<int>());
    m_ca = facts["ca"].get<std::string>();
    return true;
}

// Does nothing when no child is held, so a test may stop the service itself and the destructor can
// still call this. After SIGTERM, waitpid blocks until the child has ended and reaps it.
void FakePaymentService::Stop() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

bool FakePaymentService::Exchange(const std::shared_ptr<engine::WebRequest>& request, double seconds) {
    request->Send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        if (auto* system = engine::WebRequestSystem::Find()) system->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A request that ran out of time is not done, so it reports false just like one that ended in
    // an error.
    return request->isDone() && request->result() == engine::WebRequest::Result::Success;
}

bool FakePaymentService::Settle(engine::WebRequestSystem& web, const std::function<void()>& runFrame,
                                const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // The network is drained before done is tested and a frame runs, so a slow answer costs
        // wall time but no game time.
        while (web.inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            web.Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        if (done()) return true;
        runFrame();
    }
    // The last frame may have met the condition just as the time ran out.
    return done();
}

bool FakePaymentService::Control(const engine::Json& settings) const {
    return Exchange(engine::WebRequest::Post(m_baseUrl + "/_control", settings.dump()));
}

engine::Json FakePaymentService::Log() const {
    auto request = engine::WebRequest::Get(m_baseUrl + "/_control/log");
    engine::Json log;
    engine::JsonIssue issue;
    if (!Exchange(request) || !engine::CheckedJson::Parse(request->text(), {1 << 20, 16}, log, issue)) {
        // Still an object on failure, so callers can ask it for "requests" without checking its
        // type first.
        return engine::Json::object();
    }
    return log;
}

}  // namespace test

namespace test {

int FakePaymentService::RecordedRequests() const {
    std::ifstream in(m_folder / "requests.jsonl");
    int lines = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) ++lines;
    }
    return lines;
}

}  // namespace test
