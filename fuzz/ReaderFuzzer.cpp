// The libFuzzer entry of one reader harness; the build makes one program per harness,
// naming it in BRASSWING_FUZZ_HARNESS.
#include "engine/core/Log.h"
#include "fuzz/ReaderHarnesses.h"
#include "scenes/GameRuntime.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

using Corvane::Brasswing::ReaderHarnesses;

struct FuzzSession {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<ReaderHarnesses> harnesses;
    const ReaderHarnesses::Harness* harness = nullptr;
};

// Made once per process and kept to its end: every input runs against the same loaded
// assets, as the game's files are read against each other once at start-up.
FuzzSession& Session() {
    static FuzzSession session;
    return session;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refused inputs log a line each; printing millions of them would be the whole run.
    engine::Log::SetConsoleLevel(engine::LogLevel::Off);
    FuzzSession& session = Session();
    session.harness = ReaderHarnesses::Find(BRASSWING_FUZZ_HARNESS);
    if (session.harness == nullptr) {
        std::fprintf(stderr, "no reader harness named %s\n", BRASSWING_FUZZ_HARNESS);
        std::abort();
    }
    session.runtime = Corvane::Brasswing::GameRuntime::Create();
    session.harnesses = std::make_unique<ReaderHarnesses>(Corvane::Brasswing::GameAssets::DefaultFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSession& session = Session();
    session.harnesses->Read(*session.harness, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
