/*
 * Checks the services a platform offers to the game: opening links, device facts, the clock, and
 * which instance is the current one. Links go through an opener function handed in by the test, so
 * nothing is really opened and the calls can be counted. Time is tested with a clock moved by
 * hand, and the system clock is compared with the machine's time within a tolerance.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/ManualClock.h"
#include "engine/platform/SystemClock.h"
#include "tests/support/FreshRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using engine::PlatformServices;

TEST(PlatformServicesTest, OnlyWebAndMailLinksReachTheOpener) {
    struct Case {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases{
        {"https://example.com/help", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?subject=Help", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"steam://run/1", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {"https://example.com/\nrm -rf", false},
    };
    // Declared before the services because the opener holds a reference to it.
    std::vector<std::string> opened;
    PlatformServices services({}, nullptr, [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so the count below belongs to this link alone: one call if it
        // passes, none if it is refused.
        opened.clear();
        EXPECT_EQ(services.OpenUrl(c.url), c.opened);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
    }
}

TEST(PlatformServicesTest, AFailingOpenerIsReported) {
    PlatformServices refuses({}, nullptr, [](const std::string&) { return false; });
    EXPECT_FALSE(refuses.OpenUrl("https://example.com"));
    PlatformServices none({});
    EXPECT_FALSE(none.OpenUrl("https://example.com")) << "no opener: nothing is opened";
}

TEST(PlatformServicesTest, TheCurrentOneIsTheLastMadeCurrentWhileItLives) {
    test::FreshRuntime runtime;
    // Kept as a reference so that the address can be compared later, to show that the very same
    // fallback object comes back.
    const PlatformServices& fallback = PlatformServices::Current();
    EXPECT_EQ(fallback.device().screenWidth, 0);
    {
        // The inner block ends the life of the services, and that alone must give up the current
        // place; no call undoes MakeCurrent.
        engine::DeviceFacts facts;
        facts.screenWidth = 1080;
        PlatformServices services(facts);
        EXPECT_EQ(&PlatformServices::Current(), &fallback) << "not current until asked";
        services.MakeCurrent();
        EXPECT_EQ(PlatformServices::Current().device().screenWidth, 1080);
    }
    EXPECT_EQ(&PlatformServices::Current(), &fallback);
}

TEST(PlatformServicesTest, AManualClockGivesUtcAndLocalTime) {
    const sys_seconds noon = sys_days{2026y / 3 / 1} + hours{12};
    // With an offset of -5 hours, noon UTC reads as 07:00 local time.
    auto clock = std::make_shared<engine::ManualClock>(noon, hours{-5});
    PlatformServices services({}, clock);
    EXPECT_EQ(services.clock().UtcNow(), noon);
    EXPECT_EQ(services.clock().LocalNow().time_since_epoch(), (noon - hours{5}).time_since_epoch());
    // The test and the services share this clock, so moving it here shows through services.clock()
    // without setting it again.
    clock->Advance(hours{24});
    EXPECT_EQ(floor<days>(services.clock().UtcNow()), sys_days{2026y / 3 / 2}) << "the next day";
    services.SetClock(nullptr);
    EXPECT_GT(services.clock().UtcNow(), noon) << "back on the system clock";
}

TEST(PlatformServicesTest, ClocksAlsoTellTheMillisecond) {
    const sys_seconds noon = sys_days{2026y / 3 / 1} + hours{12};
    engine::ManualClock clock(noon, hours{2});
    // 299,900 ms are 299 whole seconds and 900 ms; the clock in seconds rounds down to 299, not to
    // the nearest 300.
    clock.Advance(milliseconds{299'900});
    EXPECT_EQ(clock.UtcNowMs(), noon + milliseconds{299'900});
    EXPECT_EQ(clock.UtcNow(), noon + seconds{299}) << "whole seconds are the second the moment falls in";
    EXPECT_EQ(clock.LocalNowMs().time_since_epoch(), (noon + hours{2} + milliseconds{299'900}).time_since_epoch());
    // The moment is 11:59:59.999, so its whole second is 11:59:59, one second before noon.
    clock.Set(noon - milliseconds{1});
    EXPECT_EQ(clock.UtcNow(), noon - seconds{1}) << "before the epoch's second, not after it";

    const engine::SystemClock system;
    // The two times are read one after the other and are not equal, hence a tolerance instead of
    // an exact comparison.
    EXPECT_LE(abs(system.UtcNowMs() - floor<milliseconds>(system_clock::now())), seconds{2});
}

TEST(PlatformServicesTest, TheSystemClockIsNearTheMachinesTime) {
    const engine::SystemClock clock;
    const auto now = floor<seconds>(system_clock::now());
    EXPECT_LE(abs(clock.UtcNow() - now), seconds{2});
    EXPECT_LE(abs(clock.UtcOffsetAt(now)), hours{14}) << "no time zone is further from UTC";
}

}  // namespace
