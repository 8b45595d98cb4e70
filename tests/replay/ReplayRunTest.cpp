// A level recorded while the autoplayer plays it replays to the same states; a changed
// input event shows as a difference at or after its frame.
#include "replay/GameStateHash.h"
#include "replay/ReplayChecker.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayInputSource.h"
#include "replay/ReplayRecorder.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/ThroughMainCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Corvane::Brasswing {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr std::uint64_t kSeed = 7;
// The first level ends after about 500 frames; this only bounds one that never ends.
constexpr int kFrameCap = 30 * 60 * 3;

class ReplayRunTest : public test::HeadlessTest {
protected:
    // Application was given raw pointers to systems this fixture owns, so they are taken out
    // before the base class tears down and before the members are destroyed.
    void TearDown() override {
        RemoveSystems();
        HeadlessTest::TearDown();
    }

    // Plays the first level of a fresh progress with the autoplayer, recording it.
    ReplayFile Record() {
        StartRuntime();
        auto script = std::make_unique<engine::ScriptedInputSource>();
        // The input system takes ownership of the script; this raw pointer stays usable for the
        // autoplayer as long as m_input lives.
        engine::ScriptedInputSource* pointer = script.get();
        script->SetWorldToScreen(test::ThroughMainCamera);
        m_input = std::make_unique<engine::InputSystem>(std::move(script));
        engine::Application::AddSystem(m_input.get());
        ReplayFile start;
        start.gameVersion = "test";
        start.assetsFingerprint = "0000000000000000";
        // The recorder gets the same hash function that the checker gets in Replay, so their
        // checkpoints can be compared. It is added before the level loads, so that recording
        // covers the level from its start.
        m_recorder = std::make_unique<ReplayRecorder>(start, &GameStateHash::Current);
        engine::Application::AddSystem(m_recorder.get());
        StartLevel(pointer);
        EXPECT_TRUE(runner.RunUntil([] { return GameplayScene::finished(); }, kFrameCap));
        return m_recorder->Finish();
    }

    // Plays a recording back as the game does: the autoplayer still plays, but only the
    // recorded input reaches the game.
    const ReplayChecker& Replay(const ReplayFile& file) {
        // The old systems must leave Application before m_input and m_checker are replaced below,
        // since replacing them destroys the objects it points to.
        RemoveSystems();
        StartRuntime();
        auto script = std::make_unique<engine::ScriptedInputSource>();
        engine::ScriptedInputSource* pointer = script.get();
        script->SetWorldToScreen(test::ThroughMainCamera);
        // The script is wrapped in the replay source instead of feeding the game directly. The
        // autoplayer keeps its pointer to act on, while the input system reads the recorded
        // events.
        m_input =
            std::make_unique<engine::InputSystem>(std::make_unique<ReplayInputSource>(file.events, std::move(script)));
        engine::Application::AddSystem(m_input.get());
        m_checker = std::make_unique<ReplayChecker>(file.checkpoints, file.frames, &GameStateHash::Current);
        engine::Application::AddSystem(m_checker.get());
        StartLevel(pointer);
        // Runs ten frames past the recording, so a checker that failed to stop at the last
        // recorded frame would show a larger framesPlayed.
        runner.RunFrames(file.frames + 10);
        // The reference is to the checker held by the fixture; the next Replay call replaces that
        // object.
        return *m_checker;
    }

private:
    // Gives a recording and its replay the same start: a new runtime, a runner with the same 1/30
    // second step, empty in-memory prefs and the same seed. Anything that influences the level and
    // is not reset here could make a correct replay diverge.
    void StartRuntime() {
        RestartRuntime();
        runner = engine::HeadlessRunner(1.0 / 30.0);
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        m_assets = test::LoadProjectAssets();
        // Seeded last, just before the level is loaded, so that random numbers drawn during the
        // set-up do not shift the level's sequence.
        engine::Random::InitState(kSeed);
    }

    void StartLevel(engine::ScriptedInputSource* pointer) {
        GameplayScene::Register(m_assets, {1, true}, nullptr, pointer);
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
    }

    void RemoveSystems() {
        // The casts give the three pointers one type for the list. Systems that were not created
        // yet are null and skipped. The pointers are not cleared, so a system can be passed to
        // RemoveSystem again later, as the recorder is after a replay.
        for (engine::EngineSystem* system :
             {static_cast<engine::EngineSystem*>(m_input.get()), static_cast<engine::EngineSystem*>(m_recorder.get()),
              static_cast<engine::EngineSystem*>(m_checker.get())}) {
            if (system != nullptr) engine::Application::RemoveSystem(system);
        }
    }

    std::shared_ptr<const GameAssets> m_assets;
    std::unique_ptr<engine::InputSystem> m_input;
    std::unique_ptr<ReplayRecorder> m_recorder;
    std::unique_ptr<ReplayChecker> m_checker;
};

TEST_F(ReplayRunTest, AnAutoplayedLevelReplaysToTheSameStates) {
    // Goes through the text format instead of replaying the recorder's result directly, so a value
    // lost in writing or parsing would show up as a divergence.
    const ReplayFile recorded = ReplayFile::Parse(Record().Write());
    ASSERT_GT(recorded.frames, 300);
    ASSERT_FALSE(recorded.events.empty()) << "the autoplayer drags units through the pointer";
    // One checkpoint per 30 frames, rounded up for a last, shorter stretch: 500 frames give 529 /
    // 30 = 17, which is 16 full stretches and one at frame 500.
    EXPECT_EQ(recorded.checkpoints.size(), static_cast<std::size_t>((recorded.frames + 29) / 30));
    EXPECT_EQ(recorded.checkpoints.back().frame, recorded.frames) << "the last frame is checked too";

    const ReplayChecker& checker = Replay(recorded);
    // The message reads the divergence without a check, which works because it is evaluated when
    // the expectation fails, and then a value is present.
    EXPECT_FALSE(checker.divergence().has_value()) << "first difference at frame " << checker.divergence()->frame;
    EXPECT_TRUE(checker.complete());
    EXPECT_EQ(checker.framesPlayed(), recorded.frames) << "the replay stops at the recording's last frame";
    EXPECT_EQ(checker.checkpointsPassed(), checker.checkpointCount());
}

TEST_F(ReplayRunTest, AChangedInputEventIsFoundAtOrAfterItsFrame) {
    const ReplayFile recorded = Record();
    struct Case {
        const char* what;
        std::function<int(ReplayFile&)> change;  // returns the changed event's frame
    };
    const auto presses = [](const ReplayFile& file) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < file.events.size(); ++i)
            if (file.events[i].input.kind == Kind::PointerDown) found.push_back(i);
        return found;
    };
    const Case cases[] = {
        {"a press moved off the board",
         [&](ReplayFile& file) {
             // The second press; at() throws if the recording has fewer than two, instead of
             // changing some other event.
             ReplayFile::Event& press = file.events[presses(file).at(1)];
             press.input.point = {270.0f, 900.0f};
             return press.frame;
         }},
        {"the first press left out",
         [&](ReplayFile& file) {
             const std::size_t first = presses(file).at(0);
             // The frame is read before the erase, because afterwards this index refers to the
             // following event.
             const int frame = file.events[first].frame;
             file.events.erase(file.events.begin() + static_cast<std::ptrdiff_t>(first));
             return frame;
         }},
    };
    for (const Case& c : cases) {
        ReplayFile changed = recorded;
        const int frame = c.change(changed);
        const ReplayChecker& checker = Replay(changed);
        ASSERT_TRUE(checker.divergence().has_value()) << c.what;
        // States are compared at checkpoints, so a change shows at the next one that differs and
        // not necessarily on the event's own frame. An event changed on frame 31 can be noticed on
        // frame 60 at the earliest.
        EXPECT_GE(checker.divergence()->frame, frame) << c.what;
        EXPECT_EQ(checker.framesPlayed(), checker.divergence()->frame) << c.what << ": the run stops there";
        EXPECT_FALSE(checker.complete()) << c.what;
    }
}

TEST_F(ReplayRunTest, AWrongFingerprintStopsTheReplayOnItsFrame) {
    ReplayFile recorded = Record();
    ASSERT_GE(recorded.checkpoints.size(), 3u);
    // Flipping one bit makes the third stored hash wrong while the input stays as recorded. The
    // two checkpoints before it still pass, and the replay stops on the third one's frame.
    recorded.checkpoints[2].hash ^= 1;
    const ReplayChecker& checker = Replay(recorded);
    ASSERT_TRUE(checker.divergence().has_value());
    EXPECT_EQ(checker.divergence()->frame, recorded.checkpoints[2].frame);
    EXPECT_EQ(checker.checkpointsPassed(), 2);
}

}  // namespace
}  // namespace Corvane::Brasswing
