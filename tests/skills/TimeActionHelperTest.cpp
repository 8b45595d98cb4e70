/*
 * Checks the helper that stores the moment of an action as text in a key and value list and
 * decides later whether a waiting period has passed. A clock that moves only when told supplies
 * the time, so results can be compared exactly. Writing turns the local time into text under the
 * action name plus a suffix; reading parses it back, and a text that is no time is treated as if
 * there were no record.
 */
#include "skills/TimeActionHelper.h"

#include "engine/core/LogCapture.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/PlatformServices.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Corvane::Brasswing {
namespace {

using namespace std::chrono;
using List = TimeActionHelper::List;

// 2026-12-24 12:00:00 UTC is 1'798'113'600 s after 1970; the player is two hours ahead.
constexpr double kLocalNow = 1'798'113'600.0 + 7'200.0;

// The services are made current before a test body runs, because the helper is called statically
// and is given no clock.
class TimeActionHelperTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        services.MakeCurrent();
    }

    // Declared before services, which is initialised from it. Both share the one clock, so
    // advancing it here moves the time the helper sees.
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(sys_days{2026y / 12 / 24} + hours{12}, hours{2});
    engine::PlatformServices services{{}, clock};
    List list;
};

TEST_F(TimeActionHelperTest, TheCurrentTimeIsTheLocalWallClockToTheMillisecond) {
    EXPECT_DOUBLE_EQ(TimeActionHelper::GetCurrentTime(), kLocalNow) << "local time, not UTC";
    clock->Advance(milliseconds{250});
    EXPECT_DOUBLE_EQ(TimeActionHelper::GetCurrentTime(), kLocalNow + 0.25);
    EXPECT_DOUBLE_EQ(TimeActionHelper::GetCurrentTimeInMills(), (kLocalNow + 0.25) * 1000.0);
    // Days are not rounded down: the quarter second is still part of the value.
    EXPECT_DOUBLE_EQ(TimeActionHelper::GetCurrentTimeInDays(), (kLocalNow + 0.25) / 86'400.0);
}

TEST_F(TimeActionHelperTest, RecordsAreFoundByTheActionNameWithTheTimeSuffix) {
    EXPECT_EQ(TimeActionHelper::GetAction(list, "boost"), nullptr) << "an empty list has no record";
    // A record with the bare name is placed first, to show that it is passed over in favour of the
    // suffixed key.
    list.emplace_back("boost", "1");
    list.emplace_back("boost_time", "2");
    list.emplace_back("boost_time", "3");
    ASSERT_NE(TimeActionHelper::GetAction(list, "boost"), nullptr);
    EXPECT_EQ(TimeActionHelper::GetAction(list, "boost")->value, "2") << "the first record with the full key";

    // Of the two records with the same key the first is overwritten, the same one GetAction
    // returns, so a read after an update sees the new value.
    TimeActionHelper::UpdateAction(list, "boost", "4");
    EXPECT_EQ(list[1].value, "4");
    EXPECT_EQ(list.size(), 3u) << "an existing record is overwritten, not added";
    TimeActionHelper::UpdateAction(list, "other", "5");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].key, "other_time");
    EXPECT_EQ(list[3].value, "5");
}

TEST_F(TimeActionHelperTest, StoredTimesReadBackExactly) {
    clock->Advance(milliseconds{123});
    // Without a time argument the current local time is stored.
    TimeActionHelper::SetActionTime(list, "boost");
    EXPECT_DOUBLE_EQ(TimeActionHelper::GetActionTime(list, "boost"), kLocalNow + 0.123);
    TimeActionHelper::SetActionTime(list, "boost", 0.1);
    EXPECT_EQ(list.at(0).value, "0.1") << "the shortest text that reads back as the same number";
    // Compared exactly, without tolerance, because going through text must not change the number.
    EXPECT_EQ(TimeActionHelper::GetActionTime(list, "boost"), 0.1);
    // A missing record reads as 0.0, the same as a stored zero, so callers cannot tell the two
    // apart by this value.
    EXPECT_EQ(TimeActionHelper::GetActionTime(list, "missing"), 0.0);
}

TEST_F(TimeActionHelperTest, DeltaTimeIsZeroWithoutARecordOrForAStoredZero) {
    EXPECT_EQ(TimeActionHelper::GetActionDeltaTime(list, "boost"), 0.0);
    // A stored zero means no time was set. Subtracting it as usual would give the whole time since
    // 1970.
    TimeActionHelper::SetActionTime(list, "boost", 0.0);
    EXPECT_EQ(TimeActionHelper::GetActionDeltaTime(list, "boost"), 0.0);
    TimeActionHelper::SetActionTime(list, "boost", kLocalNow - 42.5);
    EXPECT_DOUBLE_EQ(TimeActionHelper::GetActionDeltaTime(list, "boost"), 42.5);
}

TEST_F(TimeActionHelperTest, WithoutARecordAvailabilityFollowsTheFirstTimeRule) {
    EXPECT_TRUE(TimeActionHelper::IsActionAvailable(list, "boost", 300, true));
    EXPECT_TRUE(list.empty()) << "available the first time: nothing is stored";

    // Refusing the first time stores the current moment, so the 300 seconds count from this call.
    EXPECT_FALSE(TimeActionHelper::IsActionAvailable(list, "boost", 300, false));
    ASSERT_EQ(list.size(), 1u) << "not available the first time: the period starts now";
    EXPECT_DOUBLE_EQ(TimeActionHelper::GetActionTime(list, "boost"), kLocalNow);
    // The flag is now true but has no effect: a record exists and 0 of its 300 seconds have
    // passed.
    EXPECT_FALSE(TimeActionHelper::IsActionAvailable(list, "boost", 300, true)) << "now the record decides";
}

TEST_F(TimeActionHelperTest, WithARecordWholeElapsedSecondsAreCompared) {
    struct Case {
        int elapsedMs;
        bool available;
        const char* why;
    };
    const Case cases[] = {
        {299'900, false, "299.9 s counts as 299"},
        {300'000, true, "the full period"},
        {450'000, true, "long past"},
        {-60'000, false, "a clock set back before the stored moment"},
        {-500, false, "half a second back truncates to 0"},
    };
    for (const Case& c : cases) {
        list.clear();
        // A negative elapsed time puts the stored moment in the future. For -500 ms the difference
        // is -0.5 s, which truncates to 0 and is still less than 300.
        TimeActionHelper::SetActionTime(list, "boost", kLocalNow - c.elapsedMs / 1000.0);
        EXPECT_EQ(TimeActionHelper::IsActionAvailable(list, "boost", 300, false), c.available) << c.why;
    }
    list.clear();
    TimeActionHelper::SetActionTime(list, "boost", kLocalNow - 0.5);
    // Half a second truncates to 0, and 0 is enough for a period of 0: the elapsed seconds need
    // only equal the period.
    EXPECT_TRUE(TimeActionHelper::IsActionAvailable(list, "boost", 0, false)) << "a zero period is always over";
}

TEST_F(TimeActionHelperTest, AStoredTextThatIsNoTimeCountsAsNoRecordWithOneErrorLine) {
    // The whole text has to be a finite decimal number. Trailing letters, a leading space,
    // hexadecimal and a value too large for a double are all turned down.
    for (const char* text : {"soon", "", "12abc", " 12", "nan", "inf", "-inf", "1e999", "0x10"}) {
        list.clear();
        list.emplace_back("boost_time", text);
        // A new capture for each text starts the count at zero.
        engine::LogCapture log;
        EXPECT_FALSE(TimeActionHelper::HasActionTime(list, "boost")) << '"' << text << '"';
        EXPECT_EQ(TimeActionHelper::GetActionTime(list, "boost"), 0.0) << text;
        // Asked with the first-time flag set, so nothing is stored and the list can be empty
        // below. The three calls log one error between them because the record is gone after it
        // has been found unreadable.
        EXPECT_TRUE(TimeActionHelper::IsActionAvailable(list, "boost", 300, true)) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << '"' << text << "\" is reported once";
        EXPECT_TRUE(list.empty()) << "the unreadable record is dropped";
    }
}

TEST_F(TimeActionHelperTest, ReadableTextsParse) {
    EXPECT_EQ(TimeActionHelper::ParseTime("1798120800.123"), 1798120800.123);
    // A sign and an exponent are accepted, so times before 1970 can be read too.
    EXPECT_EQ(TimeActionHelper::ParseTime("-5"), -5.0);
    EXPECT_EQ(TimeActionHelper::ParseTime("1e3"), 1000.0);
    // Writes the fraction without padding zeros, in a form that ParseTime accepts.
    EXPECT_EQ(TimeActionHelper::TimeText(1798120800.5), "1798120800.5");
}

}  // namespace
}  // namespace Corvane::Brasswing
