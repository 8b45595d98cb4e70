/*
 * Tests the TimerText label in both directions, with its drawing, events and smooth reading. The
 * fixture builds a label next to a TextMesh and hooks its callbacks, so each drawn text is stored
 * with its game time and the counting and completion events are tallied. Tests set a time, run the
 * label, advance frames and compare those records.
 */
#include "framework/TimerText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane {
namespace {

struct Shown {
    std::string text;
    double time;
};

// Frames of 0.1 s, so one-second steps land on exact frames.
class TimerTextTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        runner = engine::HeadlessRunner(0.1);
    }

    // The scope keeps the label from waking until its direction and callbacks are set. The
    // callbacks capture the fixture, which also keeps the label, so a test can go on through label
    // after this call.
    TimerText* Make(bool countUp) {
        engine::ConstructionScope construction;
        auto* object = engine::GameObject::Create("Timer");
        object->AddComponent<engine::TextMesh>();
        label = object->AddComponent<TimerText>();
        label->countUp = countUp;
        label->onTextUpdated = [this](const std::string& text, engine::Color) {
            shown.push_back({text, engine::Time::time()});
        };
        label->OnCounting.AddListener([this] { ++counted; });
        label->OnCountDownComplete.AddListener([this] {
            ++completed;
            completedAt = engine::Time::time();
        });
        return label;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Shown& entry : shown) texts.push_back(entry.text);
        return texts;
    }

    TimerText* label = nullptr;
    std::vector<Shown> shown;
    int counted = 0;
    int completed = 0;
    double completedAt = -1.0;
};

// The value 3 is drawn at once, then 2, 1 and 0 follow a second apart. Each of the three decreases
// raises OnCounting, and completion takes a fourth second, so six seconds cover the whole run.
TEST_F(TimerTextTest, ACountdownFromThreeShowsEachSecondThenCompletes) {
    Make(false)->SetTime(3);
    RunFrames(1);  // Start draws the text once
    // Drops the drawings made by SetTime and Start, leaving only those of the run.
    shown.clear();
    label->Run();
    RunSeconds(6.0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i].time - shown[i - 1].time, 1.0, 1e-6);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(completedAt - shown.back().time, 1.0, 1e-6) << "completion comes one second after 0 is shown";
    EXPECT_FALSE(label->isRunning);
    EXPECT_EQ(label->gameObject()->GetComponent<engine::TextMesh>()->text(), "00:00");
}

TEST_F(TimerTextTest, ACountdownFromZeroEndsAtItsFirstStepWithoutCounting) {
    Make(false)->SetTime(0);
    label->Run();
    RunSeconds(2.0);
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TimerTextTest, CountingUpAddsASecondAtEveryStepAndNeverCompletes) {
    Make(true)->SetTime(58);
    label->Run();
    // Slightly more than three seconds, so rounding cannot lose the third step: 58 + 3 = 61, drawn
    // as 01:01.
    RunSeconds(3.05);
    EXPECT_EQ(label->timeValue, 61.0f);
    EXPECT_EQ(label->text(), "01:01");
    EXPECT_TRUE(label->isRunning);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(counted, 0);
}

TEST_F(TimerTextTest, StopHoldsTheTimeAndResumeCountsOnAtTheSamePace) {
    Make(true)->SetTime(0);
    label->Run();
    RunSeconds(2.05);
    label->Stop();
    EXPECT_FLOAT_EQ(label->CurTime(), 2.0f) << "the smooth reading snaps to the shown time";
    RunSeconds(3.0);
    EXPECT_EQ(label->timeValue, 2.0f);
    // Asks three times for a routine that should exist once. If each call started its own, two
    // seconds would add more than 2 to the held value.
    label->Resume();
    label->Resume();
    label->Run();
    RunSeconds(2.0);
    EXPECT_EQ(label->timeValue, 4.0f) << "one routine, one step per second";
    EXPECT_EQ(completed, 0) << "stopping from outside is not a completion";
}

// The reading stays at 10 until the label runs, then loses the time of five 0.1 s frames and
// arrives at 9.5.
TEST_F(TimerTextTest, TheSmoothReadingDropsWithFrameTimeWhileRunning) {
    Make(false)->SetTime(10);
    RunFrames(5);
    EXPECT_FLOAT_EQ(label->CurTime(), 10.0f);
    label->Run();
    RunFrames(5);
    EXPECT_NEAR(label->CurTime(), 9.5f, 1e-4);
}

TEST_F(TimerTextTest, RunOnStartStartsByItself) {
    {
        // Stays open after the scope inside Make has ended, so runOnStart and timeValue are in
        // place before Start reads them.
        engine::ConstructionScope construction;
        Make(false)->runOnStart = true;
        label->timeValue = 2;
    }
    RunSeconds(4.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Texts().front(), "00:02") << "Start draws the text";
}

TEST_F(TimerTextTest, ALabelRunningOnAnotherHostCanBeDestroyedSafely) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    Make(false)->SetTime(5);
    // The routine belongs to the host, which outlives the label, so destroying the label's object
    // does not end it by way of its owner.
    label->Run(host);
    RunSeconds(1.0);
    engine::Object::Destroy(label->gameObject());
    RunSeconds(3.0);
    EXPECT_EQ(completed, 0);
}

struct Layout {
    bool showHour;
    bool showMinute;
    bool showSecond;
    float seconds;
    const char* text;
};

// 3725 s is 1 h 2 min 5 s. Hours appear only together with minutes, minutes alone still bring the
// seconds, and with no part chosen the seconds remain. Hours wrap after a day: 90000 s is 25 h and
// shows 01.
TEST_F(TimerTextTest, TheTextShowsTheChosenComponents) {
    const Layout rows[] = {
        {false, true, true, 3725, "02:05"},    {true, true, true, 3725, "01:02:05"}, {true, true, false, 3725, "01:02"},
        {false, true, false, 3725, "02:05"},   {true, false, true, 3725, "05"},      {false, false, false, 65, "05"},
        {true, true, true, 90000, "01:00:00"},
    };
    Make(false);
    for (const Layout& row : rows) {
        label->showHour = row.showHour;
        label->showMinute = row.showMinute;
        label->showSecond = row.showSecond;
        label->SetTime(row.seconds);
        EXPECT_EQ(label->text(), row.text) << row.showHour << row.showMinute << row.showSecond << " " << row.seconds;
    }
}

// The threshold is inclusive: 6 keeps the normal colour and 5 already has the other, on the label
// and its mesh alike.
TEST_F(TimerTextTest, TheColourTurnsAtTheNoticeThreshold) {
    Make(false);
    label->normal = engine::Color::white();
    label->timeOut = engine::Color::black();
    label->SetTime(6);
    EXPECT_EQ(label->color(), engine::Color::white());
    label->SetTime(5);
    EXPECT_EQ(label->color(), engine::Color::black());
    EXPECT_EQ(label->gameObject()->GetComponent<engine::TextMesh>()->color(), engine::Color::black());
}

// A negative time becomes 0. UpdateTime changes the value but leaves the old text until AddTime
// redraws it: 30 + 5 gives 00:35.
TEST_F(TimerTextTest, SetTimeClampsAndUpdateTimeDoesNotRedraw) {
    Make(false)->SetTime(-4);
    EXPECT_EQ(label->timeValue, 0.0f);
    label->UpdateTime(30);
    EXPECT_EQ(label->text(), "00:00");
    label->AddTime(5);
    EXPECT_EQ(label->text(), "00:35");
}

}  // namespace
}  // namespace Corvane
