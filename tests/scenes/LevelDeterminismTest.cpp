// A level played headless from the real authored data goes exactly the same way twice
// with one seed, and another way with another seed: the ground for recorded replays.
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "replay/GameStateHash.h"
#include "scenes/GameAssets.h"
#include "scenes/GameplayScene.h"
#include "tests/support/HeadlessTest.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

using Corvane::Brasswing::GameAssets;
using Corvane::Brasswing::GameplayScene;

constexpr int kFramesBetweenSamples = 30;
// The first level ends after about 900 frames; this only bounds a level that never ends.
constexpr int kFrameCap = 30 * 60 * 5;

class LevelDeterminismTest : public test::HeadlessTest {
protected:
    void SetUp() override { HeadlessTest::SetUp(); }

    // Plays the first level of a fresh progress to its end; the state every 30 frames.
    std::vector<std::uint64_t> PlayFirstLevel(std::uint64_t seed) {
        RestartRuntime();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        // Loading registers sprites, animators and templates with the runtime just reset.
        m_assets = std::make_shared<const GameAssets>(GameAssets::Load(BRASSWING_ASSETS_DIR));
        engine::Random::InitState(seed);
        GameplayScene::Register(m_assets, {}, nullptr);
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        std::vector<std::uint64_t> samples;
        for (int frame = 0; frame < kFrameCap && !GameplayScene::finished(); frame += kFramesBetweenSamples) {
            RunFrames(kFramesBetweenSamples);
            samples.push_back(Corvane::Brasswing::GameStateHash::Current());
        }
        EXPECT_TRUE(GameplayScene::finished()) << "the level did not end within " << kFrameCap << " frames";
        return samples;
    }

private:
    std::shared_ptr<const GameAssets> m_assets;
};

TEST_F(LevelDeterminismTest, OneSeedPlaysTheSameLevelTwice) {
    const std::vector<std::uint64_t> first = PlayFirstLevel(7);
    const std::vector<std::uint64_t> second = PlayFirstLevel(7);
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(first, second);
    // A fingerprint that ignored the world would be the same at every sample.
    EXPECT_GT(std::set<std::uint64_t>(first.begin(), first.end()).size(), first.size() / 2);
}

TEST_F(LevelDeterminismTest, AnotherSeedPlaysItAnotherWay) {
    // Enemies enter on a lane drawn at random, a little off its centre, and bundles
    // release them at random intervals: the seed shows in positions and in timing.
    EXPECT_NE(PlayFirstLevel(7), PlayFirstLevel(8));
}

}  // namespace
