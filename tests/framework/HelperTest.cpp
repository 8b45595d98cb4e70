/*
 * Checks the static Helper functions, from upgrade formulas, number texts and random picks to
 * animator states, transforms, camera sizes and scene loading. Functions that need no engine
 * objects run under plain TEST, several of them over tables of rows that print their input on
 * failure. The others use fixtures on HeadlessTest, which build an animator from JSON or a tagged
 * main camera. Effects that the engine puts off, such as destroyed children and scene loads, are
 * checked after running a frame.
 */
#include "framework/Helper.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/JsonNode.h"
#include "framework/IScreenFader.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

enum class Coin { Gold, Silver };
// With a single value, excluding it leaves nothing to draw, the edge case for GetRandomEnum.
enum class Lonely { Only };

// Specialised at global scope because a specialisation must stand in a namespace that encloses the
// template, and Corvane does not enclose engine.
template <>
struct engine::EnumNames<Coin> {
    static constexpr std::array<std::string_view, 2> names{"Gold", "Silver"};
};
template <>
struct engine::EnumNames<Lonely> {
    static constexpr std::array<std::string_view, 1> names{"Only"};
};

namespace Corvane::Brasswing {
namespace {

using engine::Vector3;

struct Formula {
    int level;
    float factor;
    float expected;
};

// Level 3 over factor 2 is 1.5, and half of that is 0.75. A negative level is not clamped and
// gives a negative result.
TEST(HelperTest, UpgradeFormIsHalfTheLevelOverTheFactor) {
    for (const Formula& row : {Formula{0, 2.0f, 0.0f}, Formula{3, 2.0f, 0.75f}, Formula{5, 6.0f, 5.0f / 6.0f * 0.5f},
                               Formula{-2, 4.0f, -0.25f}}) {
        EXPECT_FLOAT_EQ(Helper::UpgradeForm(row.level, row.factor), row.expected) << "level " << row.level;
    }
}

TEST(HelperTest, MaxUpgradeValueSumsEveryLevelBelowTheGivenOne) {
    // At level 0 or below there is no level to sum, so the base value of 10 comes back unchanged.
    EXPECT_FLOAT_EQ(Helper::MaxUpgradeValue(2.0f, 10.0f, 4.0f, 0, false), 10.0f);
    EXPECT_FLOAT_EQ(Helper::MaxUpgradeValue(2.0f, 10.0f, 4.0f, -3, false), 10.0f);
    // Levels 0, 1, 2 give 0, 0.25 and 0.5 steps.
    EXPECT_FLOAT_EQ(Helper::MaxUpgradeValue(2.0f, 10.0f, 4.0f, 3, false), 13.0f);
    // The steps add up to 0.75, times 4 is 3. With the last argument true, those 3 count as
    // hundredths, so 0.03 is added instead of 3.
    EXPECT_FLOAT_EQ(Helper::MaxUpgradeValue(2.0f, 10.0f, 4.0f, 3, true), 10.03f);
}

struct Currency {
    double amount;
    const char* text;
};

// The length of the number's text decides, with sign and decimal point counted: "9999" and "-999"
// have four characters and stay, while "-1234" and "1234.5" are longer and are shortened. The unit
// is chosen before rounding, so 999999 becomes 1000K and not 1M. Two decimals are kept and
// trailing zeros dropped, as in 10.1K. M is the largest unit here, even for 123456789012.
TEST(HelperTest, BigCurrencyFormatShortensLongAmounts) {
    const Currency rows[] = {
        {0, "0"},           {9999, "9999"},    {-999, "-999"},   {12345, "12.35K"},    {100000, "100K"},
        {1234567, "1.23M"}, {-1234, "-1.23K"}, {99999, "100K"},  {999999, "1000K"},    {1000000, "1M"},
        {10005, "10.01K"},  {12001, "12K"},    {10100, "10.1K"}, {-1234567, "-1.23M"}, {123456789012, "123456.79M"},
        {1234.5, "1.23K"},  {1005, "1005"},
    };
    for (const Currency& row : rows) EXPECT_EQ(Helper::BigCurrencyFormat(row.amount), row.text) << row.amount;
}

struct Clock {
    double seconds;
    const char* text;
};

TEST(HelperTest, TimeConvertShowsMinutesAndSecondsComponents) {
    const Clock rows[] = {{0, "00:00"},    {59.9, "00:59"}, {3600, "00:00"},
                          {3725, "02:05"}, {61, "01:01"},   {59.9996, "01:00"}};
    for (const Clock& row : rows) EXPECT_EQ(Helper::TimeConvert(row.seconds), row.text) << row.seconds;
}

TEST(HelperTest, CurrentTimeIsTheLocalWallClock) {
    const char* saved = std::getenv("TZ");
    // Copied before the zone is changed, because setenv may invalidate the pointer that getenv
    // returned.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("TZ", "UTC-2", 1);  // two hours ahead of UTC
    ::tzset();
    const double utc = static_cast<double>(std::time(nullptr));
    const double local = Helper::GetCurrentTime();
    if (saved != nullptr)
        ::setenv("TZ", previous.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    // The zone has been restored by now, before any check can fail, so later tests do not inherit
    // it. Two hours are 7200 s; the tolerance covers a clock that ticks between the two reads.
    EXPECT_NEAR(local - utc, 7200.0, 2.0);
    // The two calls read the clock separately. Even a full second between them shifts the ratio by
    // only about 6e-7.
    EXPECT_NEAR(Helper::GetCurrentTimeInMills() / Helper::GetCurrentTime(), 1000.0, 1e-6);
}

class HelperWorldTest : public test::HeadlessTest {};

TEST_F(HelperWorldTest, GenerateUIDIsTheUtcSecondsFollowedByTwoRandomNumbers) {
    const std::string before = std::to_string(std::time(nullptr));
    const std::string uid = Helper::GenerateUID();
    EXPECT_EQ(uid.find_first_not_of("0123456789"), std::string::npos) << uid;
    // Searching backwards from position 0 tests for a prefix. The last digit is left out because
    // the clock may tick between the two reads.
    EXPECT_EQ(uid.rfind(before.substr(0, before.size() - 1), 0), 0u) << uid;
    // Two to twelve more characters leave room for two numbers of one to six digits each.
    EXPECT_GE(uid.size(), before.size() + 2);
    EXPECT_LE(uid.size(), before.size() + 12);
    EXPECT_NE(Helper::GenerateUID(), uid);
}

TEST_F(HelperWorldTest, RandomPicksCoverEveryChoice) {
    EXPECT_FALSE(Helper::GetRandom(std::vector<int>{}).has_value());
    std::set<int> seen;
    // The list is not empty, so the optional holds a value and may be dereferenced. With even
    // picks, the chance that 200 draws miss one of three values is practically nil.
    for (int i = 0; i < 200; ++i) seen.insert(*Helper::GetRandom(std::vector<int>{4, 5, 6}));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    EXPECT_EQ(Helper::GetEnumCounting<Coin>(), 2);
    std::set<Coin> coins;
    for (int i = 0; i < 100; ++i) coins.insert(Helper::GetRandomEnum<Coin>());
    EXPECT_EQ(coins.size(), 2u);
}

TEST_F(HelperWorldTest, RandomEnumWithAnExceptionGivesTheOtherValue) {
    // A pick that ignored the exception would come through 50 even draws of two values with a
    // chance of only 2^-50.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Helper::GetRandomEnum(Coin::Gold), Coin::Silver);
    EXPECT_EQ(Helper::GetRandomEnum(Lonely::Only), Lonely::Only) << "no value to draw instead: no endless loop";
}

// Idle is the default state and loops; Shoot plays once. Its length of 0.6 s leaves it still
// running after the 0.3 s that a test advances, and is also the value the clip lookup checks.
const char* const kController = R"({"name": "Unit", "layers": [{"name": "Base", "defaultState": "Idle",
  "states": [{"name": "Idle", "clip": {"name": "Idle", "length": 1, "loop": true}},
             {"name": "Shoot", "clip": {"name": "Shoot", "length": 0.6, "loop": false}}]}]})";

class HelperAnimationTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        json = engine::Json::parse(kController);
        animator = engine::GameObject::Create("Unit")->AddComponent<engine::Animator>(
            engine::AnimatorController::FromJson(engine::JsonNode(json, file, "")));
    }

    // The document and its file name are members, not locals of SetUp, so both are still alive
    // while the test body runs.
    engine::Json json;
    std::string file = "unit.json";
    engine::Animator* animator = nullptr;
};

TEST_F(HelperAnimationTest, PlayAnimStartsAStateOnceAndDoesNotRestartIt) {
    Helper::PlayAnim(animator, "Shoot", 0);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Shoot");
    animator->Advance(0.3f);
    // A restart would put the state's time back to 0, so the 0.3 s below tells the two cases
    // apart.
    Helper::PlayAnim(animator, "Shoot", 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateTime(0), 0.3f) << "a running state is not restarted";
}

TEST_F(HelperAnimationTest, StateQueriesHandleMissingAnimatorsAndStates) {
    // Without an animator the two queries give opposite answers: the state counts as active, and
    // so it cannot be played.
    EXPECT_TRUE(Helper::IsAnimStateActive(nullptr, "Idle", 0));
    EXPECT_FALSE(Helper::IsAnimCanPlayState(nullptr, "Idle", 0));
    EXPECT_TRUE(Helper::IsAnimStateActive(animator, "Idle", 0));
    EXPECT_FALSE(Helper::IsAnimCanPlayState(animator, "Idle", 0)) << "already active";
    EXPECT_TRUE(Helper::IsAnimCanPlayState(animator, "Shoot", 0));
    EXPECT_FALSE(Helper::IsAnimCanPlayState(animator, "Dance", 0));
    // The capture covers both calls below: an unknown state and a null animator must be ignored
    // without a log line.
    engine::LogCapture capture;
    Helper::PlayAnim(animator, "Dance", 0);
    Helper::PlayAnim(nullptr, "Dance", 0);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(HelperAnimationTest, GetClipFindsAClipByName) {
    const engine::AnimationClip* clip = Helper::GetClip(animator, "Shoot");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.6f);
    EXPECT_EQ(Helper::GetClip(animator, "Dance"), nullptr);
    EXPECT_EQ(Helper::GetClip(nullptr, "Shoot"), nullptr);
}

class HelperSceneTest : public test::HeadlessTest {
protected:
    // An aspect of 0 or less is not passed on, which leaves the camera to follow the screen size.
    // The tag is what makes this the main camera.
    engine::Camera* MakeMainCamera(float size, float aspect) {
        auto* object = engine::GameObject::Create("Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(size);
        if (aspect > 0) camera->SetAspect(aspect);
        return camera;
    }
};

TEST_F(HelperSceneTest, AssignToRootKeepsWorldPlacementOnlyWhenChanging) {
    auto* root = engine::GameObject::Create("Root")->transform();
    root->SetPosition({10, 0, 0});
    root->SetLocalScale({2, 2, 1});
    auto* kept = engine::GameObject::Create("Kept")->transform();
    kept->SetLocalScale({3, 3, 1});
    kept->SetLocalRotation(45.0f);
    // With true, the scale argument of 5 is ignored: a world scale of 3 under a root scaled by 2
    // becomes a local scale of 1.5. The position argument is used as the local position in both
    // modes.
    Helper::AssignToRoot(root, kept, {1, 1, 0}, {5, 5, 5}, true);
    EXPECT_EQ(kept->parent(), root);
    EXPECT_EQ(kept->localPosition(), Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(kept->localScale().x, 1.5f) << "world scale kept";
    EXPECT_FLOAT_EQ(kept->localRotation(), 45.0f);

    auto* reset = engine::GameObject::Create("Reset")->transform();
    reset->SetLocalRotation(45.0f);
    // With false, the scale argument becomes the local scale as it is, and the rotation of 45
    // degrees is cleared.
    Helper::AssignToRoot(root, reset, {1, 1, 0}, {5, 5, 5}, false);
    EXPECT_EQ(reset->localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(reset->localScale(), Vector3(5, 5, 5));
    EXPECT_FLOAT_EQ(reset->localRotation(), 0.0f);
    Helper::AssignToRoot(root, nullptr, {}, {}, false);
}

TEST_F(HelperSceneTest, ClearChildsDestroysEveryChildAtTheEndOfTheFrame) {
    auto* root = engine::GameObject::Create("Root")->transform();
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Child", root);
    Helper::ClearChilds(root);
    // Destruction waits for the end of the frame, so code that runs right after ClearChilds still
    // sees the old children.
    EXPECT_EQ(root->childCount(), 3);
    RunFrames(1);
    EXPECT_EQ(root->childCount(), 0);
    Helper::ClearChilds(nullptr);
}

TEST_F(HelperSceneTest, CameraSizeIsTheMainCamerasViewInWorldUnits) {
    // Without a main camera the size is zero, so callers that divide by it must check first.
    EXPECT_EQ(Helper::Get2DCamSize(), engine::Vector2(0, 0));
    MakeMainCamera(5.0f, 0.5f);
    // The orthographic size is half the view's height: 5 gives a height of 10, and the aspect of
    // 0.5 makes the width 5.
    EXPECT_EQ(Helper::Get2DCamSize(), engine::Vector2(5, 10));
}

struct Direction {
    Vector3 end;
    float angle;
};

TEST_F(HelperSceneTest, RotateFollowDirectionPointsTheXAxisAtTheEnd) {
    auto* start = engine::GameObject::Create("Start")->transform();
    start->SetPosition({1, 1, 0});
    auto* end = engine::GameObject::Create("End")->transform();
    auto* turned = engine::GameObject::Create("Turned")->transform();
    // The angle is that of end minus start, in degrees: (0, 2) gives 90 and (-1, -1) gives -135.
    // Points that coincide, or nearly do, give 0.
    for (const Direction& row : {Direction{{2, 1, 0}, 0.0f}, Direction{{1, 3, 0}, 90.0f}, Direction{{0, 0, 0}, -135.0f},
                                 Direction{{1, 1, 0}, 0.0f}, Direction{{1.000001f, 1, 0}, 0.0f}}) {
        // Starting from 10 degrees makes the rows that expect 0 prove that the rotation was really
        // written.
        turned->SetRotation(10.0f);
        end->SetPosition(row.end);
        Helper::RotateFollowDirection(start, end, turned);
        EXPECT_NEAR(turned->rotation(), row.angle, 1e-4) << row.end.x << "," << row.end.y;
    }
}

TEST_F(HelperSceneTest, FitSpriteToScreenScalesToTheViewWidthOrHeight) {
    MakeMainCamera(5.0f, 0.0f);
    engine::Camera::SetScreenSize(540, 960);
    auto* renderer = engine::GameObject::Create("Background")
                         ->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create("bg", {2, 4}));
    renderer->transform()->SetLocalScale({7, 7, 3});

    Helper::FitSpriteToScreen(renderer, true, true, false, 0.5f, 0.25f);
    // The view is 10 high and 10 / 960 * 540 = 5.625 wide. Over the sprite's width of 2 that is
    // 2.8125, and the offset of 0.5 makes it 3.3125. The old scale of 7 leaves no trace: y is 1 +
    // 0.25 and z is 1.
    EXPECT_FLOAT_EQ(renderer->transform()->localScale().x, 10.0f / 960.0f * 540.0f / 2.0f + 0.5f);
    EXPECT_FLOAT_EQ(renderer->transform()->localScale().y, 1.25f);
    EXPECT_FLOAT_EQ(renderer->transform()->localScale().z, 1.0f);

    renderer->transform()->SetLocalScale({7, 7, 3});
    Helper::FitSpriteToScreen(renderer, false, false, true, 0.5f, 0.25f);
    // With only the third flag set, the height is fitted: 10 / 4 + 0.25 = 2.75. The old scale is
    // not reset, so x is 7 + 0.5 and z stays 3.
    EXPECT_EQ(renderer->transform()->localScale(), Vector3(7.5f, 2.75f, 3));
    Helper::FitSpriteToScreen(nullptr, true, true, true, 0, 0);
}

TEST(HelperColorTest, ChangAlphaReplacesOnlyTheAlpha) {
    EXPECT_EQ(Helper::ChangAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.5f), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

// Records each request without loading anything, so the scene's build count shows whether the load
// went past the fader. Being a Behaviour, it dies with its scene, which the last check relies on.
class FakeFader : public engine::Behaviour, public IScreenFader {
public:
    void GotoScene(const std::string& sceneName) override { requested.push_back(sceneName); }
    std::vector<std::string> requested;
};

TEST_F(HelperSceneTest, LoadSceneGoesThroughTheFaderOnlyWhenAsked) {
    int built = 0;
    engine::SceneManager::RegisterScene("Menu", [&] { ++built; });
    Helper::LoadScene("Menu", true);
    // A frame runs before each look at the count, so that a requested load has had time to happen
    // and an unchanged count means there was none.
    RunFrames(1);
    EXPECT_EQ(built, 0) << "without a fader nothing happens";

    auto* fader = engine::GameObject::Create("Fader")->AddComponent<FakeFader>();
    IScreenFader::Register(fader);
    Helper::LoadScene("Menu", true);
    RunFrames(1);
    EXPECT_EQ(fader->requested, std::vector<std::string>{"Menu"});
    EXPECT_EQ(built, 0);

    Helper::LoadScene("Menu", false);
    RunFrames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
    Helper::ReloadScene(false);
    RunFrames(1);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(IScreenFader::Current(), nullptr) << "the fader went with the old scene";
}

}  // namespace
}  // namespace Corvane::Brasswing
