#include "data/Pref.h"

#include "engine/storage/Prefs.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class PrefTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
    }
};

TEST_F(PrefTest, KeysAreTheEnumeratorNames) {
    EXPECT_EQ(Pref::Key(PrefKey::GameData), "GameData");
    EXPECT_EQ(Pref::Key(PrefKey::IsFirstTime), "IsFirstTime");
    EXPECT_EQ(Pref::Key(PrefKey::BestScore), "BestScore");
    EXPECT_EQ(Pref::Key(PrefKey::SpriteOrder), "SpriteOrder");
}

TEST_F(PrefTest, DefaultsWhenNothingIsStored) {
    EXPECT_EQ(Pref::GameData(), "");
    EXPECT_TRUE(Pref::IsFirstTime());
    EXPECT_EQ(Pref::bestScore(), 0);
    EXPECT_EQ(Pref::SpriteOrder(), 0);
}

TEST_F(PrefTest, IsFirstTimeIsStoredAsOneOrZero) {
    Pref::SetIsFirstTime(false);
    EXPECT_EQ(engine::Prefs::Shared().GetInt("IsFirstTime", -1), 0);
    EXPECT_FALSE(Pref::IsFirstTime());
    Pref::SetIsFirstTime(true);
    EXPECT_EQ(engine::Prefs::Shared().GetInt("IsFirstTime", -1), 1);
}

TEST_F(PrefTest, GetBoolIsTrueOnlyForOne) {
    EXPECT_TRUE(Pref::GetBool("flag", true));
    engine::Prefs::Shared().SetInt("flag", 2);
    EXPECT_FALSE(Pref::GetBool("flag", true));
    Pref::SetBool("flag", true);
    EXPECT_TRUE(Pref::GetBool("flag", false));
}

TEST_F(PrefTest, BestScoreOnlyRises) {
    Pref::SetbestScore(10);
    Pref::SetbestScore(5);
    EXPECT_EQ(Pref::bestScore(), 10);
    Pref::SetbestScore(12);
    EXPECT_EQ(Pref::bestScore(), 12);
    engine::Prefs::Shared().SetInt("BestScore", 0);
    Pref::SetbestScore(-3);
    EXPECT_EQ(Pref::bestScore(), -3) << "with 0 stored any value is stored";
}

TEST_F(PrefTest, GameDataAndSpriteOrderRoundTrip) {
    Pref::SetGameData(R"({"coin":1})");
    Pref::SetSpriteOrder(17);
    EXPECT_EQ(Pref::GameData(), R"({"coin":1})");
    EXPECT_EQ(Pref::SpriteOrder(), 17);
}

}  // namespace
}  // namespace Corvane::Brasswing
