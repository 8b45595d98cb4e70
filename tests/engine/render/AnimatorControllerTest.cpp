/*
 * Tests reading animator controllers from JSON and the library that keeps them by name. The
 * project's own controllers are loaded to make sure the states, clip events and triggers the game
 * relies on are present. Small controllers written to a temporary folder then cover defaults,
 * event order and the exact error for each kind of mistake. The library lives in the engine's
 * runtime, so each test gets a fresh one, and one test replaces it midway.
 */
#include "engine/core/LogCapture.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/storage/AssetError.h"
#include "tests/support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Takes the assets folder from the environment if it is set. Otherwise "assets" is looked up from
// the working directory, so the tests must then be started from the folder that holds it.
fs::path ProjectAnimators() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return (folder ? fs::path(folder) : fs::path("assets")) / "animators";
}

// Gives each test a fresh runtime and a folder of its own; the folder is removed again in
// TearDown.
class AnimatorControllerTest : public testing::Test {
protected:
    void SetUp() override {
        m_runtime.emplace();
        // The process id and the test's name together keep test processes running at the same time
        // out of each other's folders.
        m_dir = fs::temp_directory_path() / ("brasswing-animators-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        m_runtime.reset();
    }

    // The temporary stream closes at the end of its statement, so the text is fully on disk before
    // a loader opens the file.
    fs::path Write(const std::string& fileName, const std::string& text) {
        const fs::path file = m_dir / fileName;
        std::ofstream(file) << text;
        return file;
    }

    // The error a loader reports for this content, without the file name; empty if none.
    std::string ErrorOf(const std::string& text) {
        const fs::path file = Write("bad.json", text);
        try {
            engine::AnimatorController::Load(file);
        } catch (const engine::AssetError& error) {
            // Checked here once for all callers, so the tables of cases need not repeat the file
            // name.
            EXPECT_EQ(error.File(), file.string());
            return error.Path() + ": " + error.Problem();
        }
        // No error gives an empty text, which cannot begin with an expected message, so content
        // that is wrongly accepted fails its case.
        return "";
    }

    // Optional so that a test can end the runtime and start another one in the middle.
    std::optional<test::FreshRuntime> m_runtime;
    fs::path m_dir;
};

// The layer belongs to the controller, so the caller must keep its shared pointer while using the
// reference. With no layers, at(0) throws instead of reading past the end.
const engine::AnimatorController::Layer& BaseLayer(const std::shared_ptr<const engine::AnimatorController>& c) {
    return c->layers().at(0);
}

TEST_F(AnimatorControllerTest, ProjectControllersLoadWithTheStatesTheGamePlays) {
    engine::AnimatorControllers::LoadFolder(ProjectAnimators());
    EXPECT_EQ(
        engine::AnimatorControllers::Names(),
        (std::vector<std::string>{"Chicken", "DeathEffect", "Enemy", "ImpactEffect", "MuzzleEffect", "ScreenFader"}));

    const auto chicken = engine::AnimatorControllers::Get("Chicken");
    ASSERT_NE(chicken, nullptr);
    // FindState gives the index of a state, so 0 is a valid find and a missing state shows as a
    // negative number.
    for (const char* state : {"Idle", "Shoot"}) EXPECT_GE(BaseLayer(chicken).FindState(state), 0) << state;

    const auto enemy = engine::AnimatorControllers::Get("Enemy");
    ASSERT_NE(enemy, nullptr);
    for (const char* state : {"Idle", "Walk", "Attack", "Hit", "Die"})
        EXPECT_GE(BaseLayer(enemy).FindState(state), 0) << state;
    const auto& clips = enemy->animationClips();
    const auto attack =
        std::find_if(clips.begin(), clips.end(), [](const auto& clip) { return clip.name() == "Attack"; });
    // An ASSERT, because the iterator is dereferenced in the next lines; the check on the number
    // of events guards the index 0 in the same way.
    ASSERT_NE(attack, clips.end()) << "the enemy waits the length of the clip named Attack";
    EXPECT_FALSE(attack->isLooping());
    ASSERT_EQ(attack->events().size(), 1u);
    EXPECT_EQ(attack->events()[0].operation, "DealWeaponDamage");
    // Strictly before the end of the clip, although the loader itself would also accept an event
    // at exactly the clip's length.
    EXPECT_LT(attack->events()[0].time, attack->length());
    const auto walk = std::find_if(clips.begin(), clips.end(), [](const auto& clip) { return clip.name() == "Walk"; });
    ASSERT_NE(walk, clips.end());
    ASSERT_EQ(walk->events().size(), 1u);
    EXPECT_EQ(walk->events()[0].operation, "MoveTrigger") << "the enemy only moves once its walk has started";
    EXPECT_EQ(walk->events()[0].time, 0.0f);

    const auto fader = engine::AnimatorControllers::Get("ScreenFader");
    ASSERT_NE(fader, nullptr);
    EXPECT_TRUE(fader->HasTrigger("fade_out"));
    EXPECT_TRUE(fader->HasTrigger("fade_in"));
    EXPECT_GE(BaseLayer(fader).FindState("ScreenFader_Out"), 0);
}

TEST_F(AnimatorControllerTest, ReadsTransitionsDefaultsAndSortsEvents) {
    // State B is second in the list but named as the default, so a reader that just took the first
    // state would be caught. The events of A are written in the wrong order, 0.9 before 0.1, to
    // show that loading sorts them.
    const fs::path file = Write("unit.json", R"({
      "name": "Unit", "description": "test",
      "layers": [ { "name": "Base", "defaultState": "B",
        "states": [
          { "name": "A", "clip": { "name": "A", "length": 1, "loop": false,
              "events": [ { "time": 0.9, "operation": "Late" }, { "time": 0.1, "operation": "Early" } ] } },
          { "name": "B", "speed": 2, "clip": { "name": "B", "length": 0.5, "loop": true } } ],
        "transitions": [ { "from": "Any State", "trigger": "go", "to": "A" },
                         { "from": "A", "exitTime": true, "to": "B" } ] } ] })");
    const auto controller = engine::AnimatorController::Load(file);
    const auto& layer = BaseLayer(controller);
    // The default state is kept as an index into the layer's states, here 1 for B, and not as a
    // name.
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_FLOAT_EQ(layer.states[1].speed, 2.0f);
    EXPECT_FLOAT_EQ(layer.states[0].speed, 1.0f) << "speed defaults to 1";
    ASSERT_EQ(layer.transitions.size(), 2u);
    // "Any State" is not a state of the layer; it is turned into a marker value of its own.
    EXPECT_EQ(layer.transitions[0].from, engine::AnimatorController::kAnyState);
    EXPECT_EQ(layer.transitions[0].trigger, "go");
    EXPECT_TRUE(layer.transitions[1].exitTime);
    EXPECT_TRUE(controller->HasTrigger("go"));
    EXPECT_FALSE(controller->HasTrigger("stop"));
    const auto& events = controller->ClipOf(layer.states[0]).events();
    EXPECT_EQ(events[0].operation, "Early") << "events are kept in time order";
}

// A valid base with one part replaced per case.
std::string Controller(const std::string& states, const std::string& extra = "") {
    // Both arguments are raw JSON. The states go inside the brackets, and extra follows the
    // closing one, so it has to start with a comma.
    return R"({ "name": "Bad", "layers": [ { "name": "Base", "states": [ )" + states + " ]" + extra + " } ] }";
}

// Idle loops and Hit does not, which matters for the exit time cases: a looping clip has no end to
// leave at.
const std::string kIdle = R"({ "name": "Idle", "clip": { "name": "Idle", "length": 1, "loop": true } })";
const std::string kHit = R"({ "name": "Hit", "clip": { "name": "Hit", "length": 0.5, "loop": false } })";

TEST_F(AnimatorControllerTest, WrongFieldsAreReportedWithFileAndPath) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // The expected errors are beginnings, not whole messages. The one for length zero stops after
    // the lower limit 0.01, so the upper limit can change without touching the test.
    const Case cases[] = {
        {"misspelt member", Controller(R"({ "name": "Idle", "clp": {} })"), "layers[0].states[0].clp: unknown field"},
        {"missing clip", Controller(R"({ "name": "Idle" })"), "layers[0].states[0].clip: missing field"},
        {"length zero", Controller(R"({ "name": "I", "clip": { "name": "I", "length": 0, "loop": true } })"),
         "layers[0].states[0].clip.length: value 0 out of range [0.01, "},
        {"length as text", Controller(R"({ "name": "I", "clip": { "name": "I", "length": "1", "loop": true } })"),
         "layers[0].states[0].clip.length: expected number, got string"},
        {"event after the end", Controller(R"({ "name": "I", "clip": { "name": "I", "length": 1, "loop": false,
                         "events": [ { "time": 1.5, "operation": "Hit" } ] } })"),
         "layers[0].states[0].clip.events[0].time: value 1.5 out of range [0, 1]"},
        {"event without operation", Controller(R"({ "name": "I", "clip": { "name": "I", "length": 1, "loop": false,
                         "events": [ { "time": 0.5, "operation": "" } ] } })"),
         "layers[0].states[0].clip.events[0].operation: must not be empty"},
        {"repeated state", Controller(kIdle + "," + kIdle), "layers[0].states[1].name: state 'Idle' is listed twice"},
        {"unknown target", Controller(kIdle, R"(, "transitions": [ { "from": "Idle", "trigger": "t", "to": "Run" } ])"),
         "layers[0].transitions[0].to: no state named 'Run' in this layer"},
        {"unknown source",
         Controller(kIdle, R"(, "transitions": [ { "from": "Walk", "trigger": "t", "to": "Idle" } ])"),
         "layers[0].transitions[0].from: no state named 'Walk' in this layer"},
        {"transition that never fires",
         Controller(kIdle + "," + kHit, R"(, "transitions": [ { "from": "Idle", "to": "Hit" } ])"),
         "layers[0].transitions[0]: needs a trigger or \"exitTime\": true"},
        {"exit time of a looping clip",
         Controller(kIdle + "," + kHit, R"(, "transitions": [ { "from": "Idle", "exitTime": true, "to": "Hit" } ])"),
         "layers[0].transitions[0]: an exit time needs a clip that does not loop ('Idle' loops)"},
        {"exit time from any state",
         Controller(kIdle + "," + kHit,
                    R"(, "transitions": [ { "from": "Any State", "exitTime": true, "to": "Hit" } ])"),
         "layers[0].transitions[0]: an exit time needs a \"from\" state, not 'Any State'"},
        {"unknown default state", Controller(kIdle, R"(, "defaultState": "Walk")"),
         "layers[0].defaultState: no state named 'Walk' in this layer"},
        {"no states", Controller(""), "layers[0].states: needs at least one state"},
        {"no layers", R"({ "name": "Bad", "layers": [] })", "layers: needs at least one layer"},
        {"no name", R"({ "layers": [] })", "name: missing field"},
        {"unknown top member", R"({ "name": "Bad", "layer": [] })", "layer: unknown field"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Searching backwards from position 0 can match at the very start only, so this asks
        // whether the error begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": got \"" << error << "\"";
    }
}

TEST_F(AnimatorControllerTest, InvalidJsonAndMissingFilesNameTheFile) {
    // The text stops after a member's colon, so it is cut off and not merely wrong in content.
    EXPECT_THROW(engine::AnimatorController::Load(Write("broken.json", "{ \"name\": ")), engine::AssetError);
    try {
        engine::AnimatorController::Load(m_dir / "absent.json");
        ADD_FAILURE() << "a missing file must not load";
    } catch (const engine::AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("absent.json"), std::string::npos);
    }
}

// Both once ended the process (an uncaught out_of_range, a stack overflow) instead of
// naming the file.
TEST_F(AnimatorControllerTest, TextThatWouldCrashTheReaderNamesFileAndPlace) {
    // The number 1e999 is beyond the range of a double, which ends near 1.8e308. The second text
    // opens 100,000 arrays, far past the limit of 64 levels, so it must be refused while reading
    // and not by recursing to its end.
    const struct {
        std::string text;
        const char* path;
        const char* problem;
    } cases[] = {
        {R"({"name": "Ticker", "layers": [{"name": "Base", "speed": 1e999}]})", "layers[0].speed",
         "number overflow parsing '1e999'"},
        {R"({"name": "Ticker", "layers": [{"name": "Base", "states": )" + std::string(100000, '[') + "]}]}",
         "layers[0].states", "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        try {
            engine::AnimatorController::Load(Write("crash.json", c.text));
            ADD_FAILURE() << c.problem << ": loaded";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(error.File().find("crash.json"), std::string::npos);
            // Only the beginning is compared, since the reported path may go on with the indices
            // of the nested arrays.
            EXPECT_EQ(error.Path().rfind(c.path, 0), 0u) << error.Path();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(AnimatorControllerTest, LibraryRefusesTwoFilesWithOneNameAndForgetsOnReset) {
    // Controller writes the name "Bad" into both files, so the clash comes from the content and
    // not from the file names.
    Write("a.json", Controller(kIdle));
    Write("b.json", Controller(kIdle));
    try {
        engine::AnimatorControllers::LoadFolder(m_dir);
        ADD_FAILURE() << "a repeated name must be refused";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.Path(), "name");
        EXPECT_NE(error.Problem().find("'Bad' is already used by"), std::string::npos) << error.what();
        // The second file is the one reported, and the problem text tells that the name is already
        // in use.
        EXPECT_NE(error.File().find("b.json"), std::string::npos);
    }

    fs::remove(m_dir / "b.json");
    engine::AnimatorControllers::LoadFolder(m_dir);
    // The name "Bad" is already known here, but it comes from the same file, so this is not a
    // clash.
    engine::AnimatorControllers::LoadFolder(m_dir);
    EXPECT_TRUE(engine::AnimatorControllers::Has("Bad")) << "loading the same folder again is harmless";

    // The library's content goes with the runtime, so the controller loaded above must be unknown
    // in the new one.
    m_runtime.reset();
    m_runtime.emplace();
    // Has to exist before Get is called, because it collects what is logged from then on. An
    // unknown name gives null and a logged error, while a missing folder throws.
    engine::LogCapture capture;
    EXPECT_EQ(engine::AnimatorControllers::Get("Bad"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Animator controller 'Bad' is not loaded"));
    EXPECT_THROW(engine::AnimatorControllers::LoadFolder(m_dir / "missing"), engine::AssetError);
}

}  // namespace
