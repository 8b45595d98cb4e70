/*
 * Checks calls that a behaviour schedules by name, once or repeatedly, along with their
 * cancellation and refusal. The component registers its operations in Awake, and they write to a
 * journal owned by the fixture, mostly with the current frame number. Frames last 0.1 s, so a
 * delay can be read as the frame in which the entry should appear.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessTest.h"

namespace {

class Scheduled : public engine::Behaviour {
public:
    // The fixture sets this after AddComponent has already run Awake. That works because the
    // registered lambdas capture this and read the pointer when they are called.
    std::vector<std::string>* journal = nullptr;
    void Awake() override {
        RegisterOperation("WaveBegin",
                          [this] { journal->push_back("WaveBegin@" + std::to_string(engine::Time::frameCount())); });
        RegisterOperation("Tick", [this] { journal->push_back("Tick@" + std::to_string(engine::Time::frameCount())); });
        RegisterOperation("Last", [this] {
            journal->push_back("Last@" + std::to_string(engine::Time::frameCount()));
            CancelInvoke("Last");
        });
        RegisterOperation("Chain", [this] {
            journal->push_back("Chain");
            Invoke("Tick", 0.0f);  // added while due calls run: waits for the next pass
        });
    }
};

class InvokeTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        runner = engine::HeadlessRunner(0.1);
        scheduled = engine::GameObject::Create("Flow")->AddComponent<Scheduled>();
        scheduled->journal = &journal;
    }
    Scheduled* scheduled = nullptr;
    std::vector<std::string> journal;
};

TEST_F(InvokeTest, DelayedCallRunsOnceWhenDue) {
    // A delay of 0.3 s at 0.1 s a frame is due in frame 3; the two frames after it would show a
    // second run.
    scheduled->Invoke("WaveBegin", 0.3f);
    EXPECT_TRUE(scheduled->IsInvoking("WaveBegin"));
    RunFrames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"WaveBegin@3"}));
    EXPECT_FALSE(scheduled->IsInvoking());
}

TEST_F(InvokeTest, RepeatingCallRunsAtItsRateUntilCancelled) {
    // The first run is due after 0.1 s, in frame 1, and an interval of 0.2 s spans two frames,
    // which gives frames 3 and 5.
    scheduled->InvokeRepeating("Tick", 0.1f, 0.2f);
    RunFrames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"Tick@1", "Tick@3", "Tick@5"}));
    scheduled->CancelInvoke("Tick");
    RunFrames(4);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(InvokeTest, CancelAllAndByName) {
    scheduled->Invoke("WaveBegin", 0.1f);
    scheduled->Invoke("Tick", 0.1f);
    scheduled->CancelInvoke("Tick");
    EXPECT_TRUE(scheduled->IsInvoking("WaveBegin"));
    EXPECT_FALSE(scheduled->IsInvoking("Tick"));
    scheduled->CancelInvoke();
    EXPECT_FALSE(scheduled->IsInvoking());
    RunFrames(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(InvokeTest, CallsCountScaledTimeAndSurviveDeactivation) {
    scheduled->Invoke("WaveBegin", 0.2f);
    scheduled->gameObject()->SetActive(false);
    // Stopped time still lets frames count: after five of them, two frames of 0.1 s complete the
    // 0.2 s delay, hence frame 7.
    engine::Time::SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_TRUE(journal.empty()) << "paused time holds the call back";
    engine::Time::SetTimeScale(1.0f);
    RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"WaveBegin@7"})) << "inactive objects still get their calls";
}

TEST_F(InvokeTest, CallsAddedWhileDueCallsRunWaitForTheNextPass) {
    scheduled->Invoke("Chain", 0.0f);
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Chain"}));
    RunFrames(1);
    // The chained call has no delay and is due at once, yet it runs one frame later, in frame 2.
    EXPECT_EQ(journal.back(), "Tick@2");
}

TEST_F(InvokeTest, CallsEndWithTheBehaviour) {
    scheduled->InvokeRepeating("Tick", 0.0f, 0.1f);
    engine::Object::Destroy(scheduled->gameObject());
    RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Tick@1"})) << "the frame of Destroy still runs it, then never again";
}

TEST_F(InvokeTest, UnknownNameOrBadRateIsReportedAndIgnored) {
    engine::LogCapture capture;
    scheduled->Invoke("NeverRegistered", 0.1f);
    // An interval of zero would never move the next due time forward. It is refused with an error,
    // as the unknown name is, which makes two.
    scheduled->InvokeRepeating("Tick", 0.0f, 0.0f);
    EXPECT_FALSE(scheduled->IsInvoking());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "NeverRegistered"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(InvokeTest, ARepeatingCallMayCancelItselfAndANegativeDelayIsDueAtOnce) {
    scheduled->InvokeRepeating("Last", 0.1f, 0.1f);
    // Both calls run in frame 1, and this one goes first although it was scheduled second, because
    // it is due earlier.
    scheduled->Invoke("Tick", -5.0f);
    RunFrames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"Tick@1", "Last@1"}));
    EXPECT_FALSE(scheduled->IsInvoking());
}

}  // namespace
