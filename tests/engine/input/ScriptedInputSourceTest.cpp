/*
 * Checks input that is scripted frame by frame, from calls or from text, and the errors for
 * scripts that cannot be used. ScriptedInputTest hands the source to an InputSystem and runs real
 * frames, so a step passes through Input to a recorder that notes what game code sees. The plain
 * ScriptedInputSource tests use the source alone: they poll it into an InputState or only load a
 * script. A source counts its own frames by polls, and the steps are placed by that count.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/AssetError.h"
#include "tests/support/HeadlessTest.h"

#include "engine/input/InputState.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInputSource;
using engine::Vector2;
using Space = engine::ScriptedInputSource::Space;

// Notes in Update what game code would see through Input, one line per frame with news.
class InputRecorder : public engine::Behaviour {
public:
    explicit InputRecorder(std::vector<std::string>* journal) : m_journal(journal) {}

    void Update() override {
        const engine::Vector3 p = Input::mousePosition();
        const std::string where =
            "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
        // The frame number leads each line, as in "2 down (10,20)", so a step that plays a frame
        // early or late fails the comparison.
        const std::string frame = std::to_string(engine::Time::frameCount()) + " ";
        if (Input::GetMouseButtonDown(0)) m_journal->push_back(frame + "down " + where);
        if (Input::GetMouseButtonUp(0)) m_journal->push_back(frame + "up " + where);
        // The frame of the press is also a held frame; leaving it out here keeps a press to one
        // line.
        if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) m_journal->push_back(frame + "held " + where);
        if (Input::GetKeyDown(KeyCode::Escape)) m_journal->push_back(frame + "escape");
        if (!Input::inputString().empty()) m_journal->push_back(frame + "text " + Input::inputString());
    }

private:
    std::vector<std::string>* m_journal;
};

class ScriptedInputTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto source = std::make_unique<ScriptedInputSource>();
        // Taken before the source is moved into the system, which owns it from then on. The
        // pointer is good only as long as the system lives.
        script = source.get();
        system = std::make_unique<engine::InputSystem>(std::move(source));
        engine::Application::AddSystem(system.get());
        engine::GameObject::Create("recorder")->AddComponent<InputRecorder>(&journal);
    }
    void TearDown() override {
        // The application was given a plain pointer, so the system is taken out before the fixture
        // destroys it.
        engine::Application::RemoveSystem(system.get());
        HeadlessTest::TearDown();
    }

    std::vector<std::string> journal;
    ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> system;
};

TEST_F(ScriptedInputTest, StepsPlayOnTheirFramesAndBehavioursSeeThem) {
    // Frames 1 and 6 have no step and leave no line. Frame 4 has two, and both play.
    script->Press(2, {10, 20}).Move(3, {30, 40}).Release(4, {50, 60}).Key(4, KeyCode::Escape).Text(5, "hi");
    RunFrames(6);
    const std::vector<std::string> expected{"2 down (10,20)", "3 held (30,40)", "4 up (50,60)", "4 escape",
                                            "5 text hi"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(script->finished());
    EXPECT_EQ(script->frame(), 6);
}

TEST_F(ScriptedInputTest, DragMovesInAStraightLineAndReleasesAtTheEnd) {
    // The way is split into three equal parts of (10,20). The press is on frame 1, the moves on
    // frames 2 and 3, and the release on frame 1 + 3 = 4.
    script->Drag(1, {0, 0}, {30, 60}, 3);
    RunFrames(4);
    const std::vector<std::string> expected{"1 down (0,0)", "2 held (10,20)", "3 held (20,40)", "4 up (30,60)"};
    EXPECT_EQ(journal, expected);
}

TEST_F(ScriptedInputTest, LosingFocusLetsGoOfTheHeldPointerAsCancelled) {
    script->LoadText("1 press 10 20\n2 focuslost\n", "focus.input");
    RunFrames(2);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_TRUE(engine::Input::GetMouseButtonCancelled(0));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    RunFrames(1);
    EXPECT_FALSE(engine::Input::GetMouseButtonCancelled(0)) << "the cancel lasts one frame";
}

TEST_F(ScriptedInputTest, WorldPointsGoThroughTheConverterHandedIn) {
    script->SetWorldToScreen([](Vector2 world) { return world * 10.0f; });
    script->Press(1, {1, 2}, Space::World);
    RunFrames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"1 down (10,20)"});
}

TEST_F(ScriptedInputTest, StepsAddedForAPastFramePlayAtTheNextPoll) {
    // Three polls have passed, so frame 1 is over when its step is added; it plays on frame 4 and
    // is not dropped.
    RunFrames(3);
    script->Press(1, {5, 5});
    RunFrames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"4 down (5,5)"});
}

TEST_F(ScriptedInputTest, ScriptTextDrivesTheSameSteps) {
    // The text also holds what the reader must pass over: a comment line, a trailing comment, a
    // Windows line end and a blank line. A text step keeps its inner space but loses the comment
    // and the space before it, so frame 6 gives "typed".
    script->LoadText(
        "# a drag from a unit to the bench\n"
        "1 press 10 20\n"
        "2 move 30 40 screen   # trailing comment\n"
        "3 release 50 60\r\n"
        "\n"
        "4 key Escape\n"
        "5 text hello world\n"
        "6 text typed # not typed\n",
        "test.input");
    RunFrames(6);
    const std::vector<std::string> expected{"1 down (10,20)", "2 held (30,40)",     "3 up (50,60)",
                                            "4 escape",       "5 text hello world", "6 text typed"};
    EXPECT_EQ(journal, expected);
}

TEST(ScriptedInputSource, BadScriptLinesNameTheLineAndAddNothing) {
    struct Case {
        const char* script;
        const char* line;
        const char* problem;
    };
    // The case with "tap" and "jump" has a good first line, and still nothing may be added: a
    // script is taken whole or not at all.
    const Case cases[] = {
        {"press 1 2", "line 1", "expected a whole number"},
        {"0 press 1 2", "line 1", "from 1 to"},
        {"1 press 1", "line 1", "takes 2 numbers"},
        {"1 press 1 x", "line 1", "expected a number, got 'x'"},
        {"1 press 1 2 moon", "line 1", "expected 'world' or 'screen'"},
        {"1 tap 1 2\n2 jump 1 2", "line 2", "unknown action 'jump'"},
        {"1 focuslost now", "line 1", "takes nothing more"},
        {"1 key Hyper", "line 1", "unknown key 'Hyper'"},
        {"1 key", "line 1", "takes one key name"},
        {"1 drag 0 0 1 1 0", "line 1", "expected a whole number"},
        {"1 drag 0 0 1 1 100000000", "line 1", "from 1 to 10000"},
        {"7", "line 1", "expected '<frame> <action>"},
    };
    for (const Case& c : cases) {
        ScriptedInputSource source;
        try {
            source.LoadText(c.script, "bad.input");
            ADD_FAILURE() << c.script << ": no error";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.File(), "bad.input");
            // For a script error, Path holds the line and not a place in the file system.
            EXPECT_EQ(error.Path(), c.line) << c.script;
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << c.script << ": " << error.what();
        }
        EXPECT_TRUE(source.finished()) << c.script << ": nothing was added";
    }
}

// The texts each poll delivers, one entry per frame up to the last.
std::vector<std::string> TextsByFrame(ScriptedInputSource& source, int frames) {
    std::vector<std::string> texts;
    engine::InputState state;
    for (int frame = 1; frame <= frames; ++frame) {
        state.BeginFrame();
        // Each poll moves the source on by one frame from where it stood, so for a source polled
        // before, the first entry is not its frame 1.
        source.Poll(state);
        texts.push_back(state.text());
    }
    return texts;
}

TEST(ScriptedInputSource, StepsAddedInAnyOrderPlayInFrameOrderAndInOrderAddedWithinAFrame) {
    ScriptedInputSource source;
    // Sorting by frame must keep the order of adding among equals: frame 3 was given "c", "d" and
    // "e" with others in between, and gives "cde".
    source.Text(3, "c").Text(1, "a").Text(3, "d").Text(2, "b").Text(1, "A").Text(3, "e");
    EXPECT_EQ(TextsByFrame(source, 3), (std::vector<std::string>{"aA", "b", "cde"}));
    EXPECT_TRUE(source.finished());
}

TEST(ScriptedInputSource, StepsAddedBetweenPollsJoinTheUnplayedOnes) {
    ScriptedInputSource source;
    source.Text(2, "b").Text(4, "d");
    engine::InputState state;
    // This poll uses up frame 1, which has no step. The three steps added next are still sorted by
    // their frames, so "late" for frame 1 comes before "b" for frame 2, and both play in the
    // second poll.
    source.Poll(state);
    source.Text(4, "D").Text(3, "c").Text(1, "late");
    EXPECT_FALSE(source.finished()) << "steps not yet sorted in still count";
    EXPECT_EQ(TextsByFrame(source, 3), (std::vector<std::string>{"lateb", "c", "dD"}))
        << "a step for a past frame plays at the next poll";
}

// The autoplayer adds a few steps every frame for a whole session: an hour's soak once kept
// every one of them.
TEST(ScriptedInputSource, StepsFedAllAlongAreLetGoOncePlayed) {
    ScriptedInputSource source;
    engine::InputState state;
    std::string heard;
    for (int frame = 1; frame <= 5000; ++frame) {
        // Each round adds one step for the next frame, with a single digit as its text, so the
        // length of the heard text counts the steps played.
        source.Text(frame + 1, std::to_string(frame % 10));
        state.BeginFrame();
        source.Poll(state);
        heard += state.text();
        ASSERT_LE(source.stepsHeld(), 2u) << "frame " << frame;
    }
    // The first step plays on frame 2, and the last is meant for frame 5001, which is not polled,
    // so 5000 steps added give 4999 played.
    EXPECT_EQ(heard.size(), 4999u);
    EXPECT_EQ(heard.substr(0, 5), "12345");
}

TEST(ScriptedInputSource, ScriptFilesAreReadOnlyWhenRegularAndSmall) {
    // The call to mkdtemp writes the folder's final name over the X characters, so the pattern
    // must be a string that can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-script-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const auto fifo = folder / "pipe.input";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto big = folder / "big.input";
    // The temporary stream creates an empty file, and the comma passes the path on. Resizing then
    // makes it one byte too long without writing 16 MiB of data.
    std::filesystem::resize_file((std::ofstream(big), big), ScriptedInputSource::kMaxScriptBytes + 1);
    // The first two have no size that would stop a reader: the device never ends, and opening a
    // pipe waits for a writer. They have to be refused by their type before any reading.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {"/dev/zero", "is a device"},
        {fifo, "is a pipe"},
        {big, "larger than the 16777216 bytes allowed"},
    };
    for (const auto& [file, problem] : cases) {
        ScriptedInputSource source;
        try {
            source.LoadFile(file);
            ADD_FAILURE() << file << ": read";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(error.Problem().find(problem), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(ScriptedInputSource, AScriptThatExpandsPastTheStepCapIsRefused) {
    std::string script;
    for (int line = 0; line < 101; ++line) script += "1 drag 0 0 10 10 10000\n";
    ScriptedInputSource source;
    try {
        source.LoadText(script, "huge.input");
        FAIL() << "a million steps from a 2 KB file";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.Path(), "line 100");
        EXPECT_EQ(error.Problem(), "the script holds more than 1000000 steps");
    }
    // The 99 lines that did fit are not kept either.
    EXPECT_TRUE(source.finished());
}

TEST(ScriptedInputSource, MissingScriptFileIsAnError) {
    ScriptedInputSource source;
    EXPECT_THROW(source.LoadFile("/nonexistent/demo.input"), engine::AssetError);
}

TEST(ScriptedInputSource, AFolderIsNotAScript) {
    ScriptedInputSource source;
    // A folder has no script text to read, so it must give an error and not pass as a script with
    // no steps.
    EXPECT_THROW(source.LoadFile(testing::TempDir()), engine::AssetError) << "not an empty script";
}

}  // namespace
