#include "app/AppOptions.h"
#include "app/PaymentSetup.h"
#include "app/UnlockedLevels.h"
#include "data/Pref.h"
#include "engine/core/Application.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/SdlRenderSystem.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/Prefs.h"
#include "replay/AssetsFingerprint.h"
#include "replay/GameStateHash.h"
#include "replay/ReplayChecker.h"
#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayInputSource.h"
#include "replay/ReplayRecorder.h"
#include "scenes/DemoScene.h"
#include "scenes/GameAssets.h"
#include "scenes/GameRuntime.h"
#include "scenes/GameplayScene.h"
#include "scenes/StartupScenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::Brasswing::GameAssets;
using Corvane::Brasswing::GameplayScene;
using Corvane::Brasswing::Pref;
using Corvane::Brasswing::ReplayChecker;
using Corvane::Brasswing::ReplayError;
using Corvane::Brasswing::ReplayFile;
using Corvane::Brasswing::ReplayRecorder;

constexpr int kFailure = 1;
constexpr int kUsageError = 2;
constexpr int kReplayDiverged = 3;
constexpr double kFrameSeconds = 1.0 / 30.0;
// A headless level stops by itself at its end; this only bounds a level that never ends.
constexpr int kHeadlessFrameCap = 30 * 60 * 30;
// Frames a screenshot run may spend loading before its scene shows (they are not counted
// as frames of the picture); the game needs two.
constexpr int kLoadingFrameAllowance = 300;
constexpr const char* kApplicationVersion = "0.1.0";

void ReportLockedLevel(int level, const std::string& unlocked) {
    std::fprintf(stderr, "brasswing: level %d is locked; unlocked levels: %s (--sandbox plays any level)\n", level,
                 unlocked.c_str());
}

enum class Mode { Window, Screenshot, Headless };

Mode ChooseMode(const app::AppOptions& options) {
    if (options.screenshot) return Mode::Screenshot;
    if (options.headless) return Mode::Headless;
    if (options.windowed || options.fullscreen) return Mode::Window;
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    return hasDisplay ? Mode::Window : Mode::Headless;
}

// Reads and checks every authored file; on a problem, says which and where.
std::shared_ptr<const GameAssets> LoadAssets(const app::AppOptions& options) {
    const std::filesystem::path folder =
        options.assetsDir ? std::filesystem::path(*options.assetsDir) : GameAssets::DefaultFolder();
    try {
        return std::make_shared<const GameAssets>(GameAssets::Load(folder));
    } catch (const engine::AssetError& error) {
        std::fprintf(stderr, "brasswing: bad asset: %s\n", error.what());
        return nullptr;
    }
}

std::filesystem::path SaveFolder(const app::AppOptions& options) {
    return options.dataDir ? std::filesystem::path(*options.dataDir) : engine::Prefs::DefaultFolder();
}

// A sandbox keeps fresh progress in memory and never opens the player's store; nor does a
// replay, which starts from the save it recorded.
void OpenSaveStore(const app::AppOptions& options, const ReplayFile* replay) {
    if (replay != nullptr) {
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        if (!replay->saveDocument.empty()) Pref::SetGameData(replay->saveDocument);
        Pref::SetIsFirstTime(replay->firstTime);
        return;
    }
    if (options.sandbox) {
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        return;
    }
    engine::Prefs::SetShared(engine::Prefs::Open(SaveFolder(options)));
}

bool HasSaveStore(const app::AppOptions& options) {
    std::error_code error;
    return options.sandbox || options.replayFile ||
           std::filesystem::exists(SaveFolder(options) / engine::Prefs::FileName, error);
}

bool CheckLevelInRange(const app::AppOptions& options, const GameAssets& assets) {
    const int levelCount = static_cast<int>(assets.catalog.levelManager->waveControllers.size());
    if (!options.level || (*options.level >= 1 && *options.level <= levelCount)) return true;
    std::fprintf(stderr, "brasswing: --level %d is out of range: the game has levels 1 to %d\n", *options.level,
                 levelCount);
    return false;
}

// A level of the player's own must be unlocked in the saved document ("" when none).
// Checked before anything runs, so a refused run writes nothing to the store.
bool CheckLevelUnlocked(const app::AppOptions& options, const GameAssets& assets, const std::string& document) {
    if (!options.level || options.sandbox || options.replayFile) return true;
    const std::vector<int> unlocked = app::UnlockedLevels::InDocument(assets.catalog, document);
    if (std::find(unlocked.begin(), unlocked.end(), *options.level) != unlocked.end()) return true;
    ReportLockedLevel(*options.level, app::UnlockedLevels::Describe(unlocked));
    return false;
}

std::unique_ptr<engine::SdlPlatform> CreatePlatform(const app::AppOptions& options, Mode mode, const GameAssets& assets,
                                                    const ReplayFile* replay) {
    engine::SdlPlatform::Options platform;
    platform.headless = mode == Mode::Headless;
    platform.fullscreen = options.fullscreen;
    platform.mute = options.mute;
    platform.windowWidth = options.windowWidth;
    platform.windowHeight = options.windowHeight;
    platform.display = assets.display;
    platform.applicationVersion = kApplicationVersion;
    if (options.screenshot) {
        platform.screenshotFile = *options.screenshot;
        platform.screenshotFrame = options.screenshotFrame();
    }
    if (options.inputScript) platform.inputScript = *options.inputScript;
    if (replay != nullptr) {
        platform.replaceInput = [events = replay->events](std::unique_ptr<engine::InputSource> source) {
            return std::make_unique<Corvane::Brasswing::ReplayInputSource>(events, std::move(source));
        };
    }
    // The autoplayer drags through a scripted pointer, the script's own if one was given.
    platform.scriptedInput = options.autoplay;
    platform.assets = assets.folder;
    try {
        return engine::SdlPlatform::Create(platform);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brasswing: %s\n", error.what());
        return nullptr;
    }
}

int RunHeadless(const app::AppOptions& options, const ReplayFile* replay) {
    engine::HeadlessRunner runner(kFrameSeconds);
    if (replay != nullptr) {
        // The checker stops the run at the recording's last frame or its first difference.
        runner.RunFrames(replay->frames);
        engine::Application::NotifyQuit();
        return 0;
    }
    const int limit = options.frames > 0 ? options.frames : kHeadlessFrameCap;
    runner.RunUntil([] { return GameplayScene::finished(); }, limit);
    engine::Application::NotifyQuit();
    if (GameplayScene::levelRefused()) return 0;
    fmt::print("brasswing: ran {} frames, {:.1f} simulated seconds, scene '{}', seed {}\n", runner.framesRun(),
               engine::Time::time(), engine::SceneManager::GetActiveScene().name, options.seed);
    return 0;
}

int RunScreenshot(const app::AppOptions& options, const engine::SdlPlatform& platform) {
    // The capture quits the run on its frame.
    engine::HeadlessRunner(kFrameSeconds).RunFrames(options.screenshotFrame() + kLoadingFrameAllowance);
    if (GameplayScene::levelRefused()) return 0;
    if (!platform.screenshotSaved()) {
        const std::string reason = platform.renderSystem() ? platform.renderSystem()->captureError() : std::string();
        std::fprintf(stderr, "brasswing: the screenshot was not written: %s\n",
                     reason.empty() ? "its frame was never drawn" : reason.c_str());
        return kFailure;
    }
    return 0;
}

// The start-up's level selection has the last word on what is unlocked.
int RefusedLevelExit(const app::AppOptions& options, const GameAssets& assets) {
    const std::vector<int> unlocked = app::UnlockedLevels::InDocument(assets.catalog, Pref::GameData());
    ReportLockedLevel(options.level.value_or(0), app::UnlockedLevels::Describe(unlocked));
    return kUsageError;
}

// The replay named by --replay, read and checked before anything runs; prints why not.
std::optional<ReplayFile> ReadReplay(const std::string& file) {
    try {
        return ReplayFile::Load(file);
    } catch (const ReplayError& error) {
        std::fprintf(stderr, "brasswing: cannot replay %s: %s\n", file.c_str(), error.what());
        return std::nullopt;
    }
}

// What the recorded run was started with takes the place of the command line's choices.
app::AppOptions ReplayedOptions(app::AppOptions options, const ReplayFile& replay) {
    options.seed = replay.seed;
    options.scene = replay.scene;
    options.level = replay.level > 0 ? std::optional<int>(replay.level) : std::nullopt;
    options.sandbox = replay.sandbox;
    options.autoplay = replay.autoplay;
    options.campaign = replay.campaign;
    return options;
}

std::optional<std::string> FingerprintAssets(const GameAssets& assets) {
    try {
        return Corvane::Brasswing::AssetsFingerprint::Of(assets.folder);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "brasswing: %s\n", error.what());
        return std::nullopt;
    }
}

// Refuses a record file that could not be written, before the run it would hold is played.
bool CanWrite(const std::string& file) {
    const std::string probe = file + ".partial";
    const bool writable = std::ofstream(probe, std::ios::binary | std::ios::app).good();
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    if (!writable) std::fprintf(stderr, "brasswing: cannot write the replay to %s\n", file.c_str());
    return writable;
}

// A recorded run and its replay read the wall clock from the frames, from the moment the
// recording began: timers on the wall clock then end on the same frame in both.
void RunClockOnFrames(engine::SdlPlatform& platform, ReplayFile& start, bool replaying) {
    if (!replaying) {
        const engine::Clock& wall = platform.services().clock();
        const engine::Clock::sys_milliseconds now = wall.UtcNowMs();
        start.clockStartMs = now.time_since_epoch().count();
        start.utcOffsetSeconds =
            static_cast<int>(wall.UtcOffsetAt(std::chrono::floor<std::chrono::seconds>(now)).count());
    }
    const engine::Clock::sys_milliseconds begin{std::chrono::milliseconds(start.clockStartMs)};
    platform.services().SetClock(
        std::make_shared<engine::FrameClock>(begin, std::chrono::seconds(start.utcOffsetSeconds)));
}

ReplayFile RecordingStart(const app::AppOptions& options, const std::string& assetsFingerprint) {
    ReplayFile start;
    start.gameVersion = kApplicationVersion;
    start.assetsFingerprint = assetsFingerprint;
    start.seed = options.seed;
    start.scene = options.scene;
    start.level = options.level.value_or(0);
    start.sandbox = options.sandbox;
    start.autoplay = options.autoplay;
    start.campaign = options.campaign;
    start.firstTime = Pref::IsFirstTime();
    start.saveDocument = Pref::GameData();
    return start;
}

int ReportReplay(const ReplayChecker& checker, const std::string& file) {
    if (const auto& divergence = checker.divergence()) {
        std::fprintf(stderr,
                     "brasswing: the replay %s diverges from its recording at frame %d (state %016llx, recorded "
                     "%016llx)\n",
                     file.c_str(), divergence->frame, static_cast<unsigned long long>(divergence->replayed),
                     static_cast<unsigned long long>(divergence->recorded));
        return kReplayDiverged;
    }
    if (checker.complete()) {
        fmt::print("brasswing: the replay matches its recording: {} frames, {} states checked\n",
                   checker.framesPlayed(), checker.checkpointsPassed());
    } else {
        fmt::print(
            "brasswing: the replay matched its recording up to frame {} ({} of {} states checked) when "
            "the run stopped\n",
            checker.framesPlayed(), checker.checkpointsPassed(), checker.checkpointCount());
    }
    return 0;
}

int SaveRecording(const ReplayRecorder& recorder, const std::string& file) {
    try {
        recorder.Finish().Save(file);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "brasswing: %s\n", error.what());
        return kFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    std::optional<ReplayFile> replay;
    if (parsed.options->replayFile) {
        replay = ReadReplay(*parsed.options->replayFile);
        if (!replay) return kUsageError;
    }
    const app::AppOptions options = replay ? ReplayedOptions(*parsed.options, *replay) : *parsed.options;
    if (options.recordFile && !CanWrite(*options.recordFile)) return kUsageError;

    // All engine state; it goes first at the end, before the back ends and the store close.
    std::unique_ptr<engine::Runtime> runtime = Corvane::Brasswing::GameRuntime::Create();

    engine::Log::SetConsoleLevel(options.logLevel);
    engine::Random::InitState(options.seed);
    engine::Application::SetTargetFrameRate(30);

    const std::shared_ptr<const GameAssets> assets = LoadAssets(options);
    if (!assets) return kFailure;
    std::string assetsFingerprint;
    if (replay || options.recordFile) {
        const std::optional<std::string> fingerprint = FingerprintAssets(*assets);
        if (!fingerprint) return kFailure;
        assetsFingerprint = *fingerprint;
    }
    if (replay) {
        try {
            replay->CheckMadeBy(kApplicationVersion, assetsFingerprint);
        } catch (const ReplayError& error) {
            std::fprintf(stderr, "brasswing: cannot replay %s: %s\n", options.replayFile->c_str(), error.what());
            return kUsageError;
        }
    }
    if (!CheckLevelInRange(options, *assets)) return kUsageError;
    // Where there is no store yet, a refused level does not even create one.
    if (!HasSaveStore(options) && !CheckLevelUnlocked(options, *assets, "")) return kUsageError;
    OpenSaveStore(options, replay ? &*replay : nullptr);
    if (!CheckLevelUnlocked(options, *assets, Pref::GameData())) return kUsageError;

    const Mode mode = ChooseMode(options);
    std::unique_ptr<engine::SdlPlatform> platform = CreatePlatform(options, mode, *assets, replay ? &*replay : nullptr);
    if (!platform) return kFailure;
    platform->Install();
    // Only the player's window reads the payment settings (the folder is created on first
    // read); headless and screenshot runs leave the player's configuration alone.
    if (mode == Mode::Window) app::InstallPayments(*runtime);
    // After the input system, so that each frame's input is there to record.
    std::unique_ptr<ReplayRecorder> recorder;
    std::unique_ptr<ReplayChecker> checker;
    if (options.recordFile) {
        ReplayFile start = RecordingStart(options, assetsFingerprint);
        RunClockOnFrames(*platform, start, false);
        recorder = std::make_unique<ReplayRecorder>(std::move(start), &Corvane::Brasswing::GameStateHash::Current);
        engine::Application::AddSystem(recorder.get());
    }
    if (replay) {
        RunClockOnFrames(*platform, *replay, true);
        checker = std::make_unique<ReplayChecker>(replay->checkpoints, replay->frames,
                                                  &Corvane::Brasswing::GameStateHash::Current);
        engine::Application::AddSystem(checker.get());
    }

    const bool tellWhatHappens = mode == Mode::Headless;
    const GameplayScene::ReportLine report = [tellWhatHappens](const std::string& line) {
        if (tellWhatHappens) fmt::print("{}\n", line);
    };
    Corvane::Brasswing::DemoScene::Register();
    if (options.scene == "start") {
        Corvane::Brasswing::StartupScenes::Register(assets, report);
        engine::SceneManager::LoadScene(Corvane::Brasswing::StartupScenes::kLoading);
    } else {
        const GameplayScene::LevelChoice level{options.level.value_or(0), options.sandbox};
        GameplayScene::Register(assets, level, report, options.autoplay ? platform->script() : nullptr);
        GameplayScene::SetAutoplaySpending(options.campaign);
        engine::SceneManager::LoadScene(options.scene == "demo" ? Corvane::Brasswing::DemoScene::kName
                                                                : GameplayScene::kDataScene);
    }

    int exitCode = 0;
    switch (mode) {
        case Mode::Headless:
            exitCode = RunHeadless(options, replay ? &*replay : nullptr);
            break;
        case Mode::Screenshot:
            exitCode = RunScreenshot(options, *platform);
            break;
        case Mode::Window:
            engine::Application::RunLoop();
            break;
    }
    if (GameplayScene::levelRefused()) exitCode = RefusedLevelExit(options, *assets);
    if (checker && exitCode == 0) exitCode = ReportReplay(*checker, *options.replayFile);
    if (recorder) {
        engine::Application::RemoveSystem(recorder.get());
        // A refused level played nothing worth replaying.
        if (exitCode == 0) exitCode = SaveRecording(*recorder, *options.recordFile);
    }
    if (checker) engine::Application::RemoveSystem(checker.get());
    // Every object goes with its notifications, before the back ends and the store close.
    runtime.reset();
    return exitCode;
}
