/*
 * Starts the data scene headless on empty in-memory prefs and looks at the objects it leaves
 * behind. The tests compare the global instances with the returned objects, check the effects of a
 * first start on the save, try a purchase without a board, and check where the pools keep their
 * copies.
 */
#include "scenes/DataScene.h"

#include "data/Pref.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class DataSceneTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Set before the scene starts, so that it finds no earlier save and goes through the first
        // start.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
    }

    std::shared_ptr<const GameAssets> assets;
};

TEST_F(DataSceneTest, EverySingletonIsInPlaceAndTheFirstStartHasRun) {
    const DataScene::Objects objects = test::StartDataScene(runner, *assets);
    EXPECT_EQ(ActionEventDispatcher::ActionEventDispatcher::Ins(), objects.dispatcher);
    EXPECT_EQ(UserDataHandler::Ins(), objects.saveData);
    EXPECT_EQ(DataGroup::Ins(), objects.catalog);
    EXPECT_EQ(Vessik::PoolersManager::Ins(), objects.pools);
    EXPECT_EQ(objects.saveData->coin, assets->catalog.gameConfig->startingCoin) << "the first-run coins";
    // The save holds one state per level in the catalog.
    EXPECT_EQ(objects.saveData->levelStates.size(), assets->catalog.levelManager->waveControllers.size());
    EXPECT_FALSE(Pref::IsFirstTime());
}

// The shipped data scene has no board or ads yet: each absence is a stated default, never a
// silent skip.
TEST_F(DataSceneTest, MissingPiecesOfHigherLayersAreReported) {
    // Created before the scene starts, so that messages logged during start-up are captured too.
    engine::LogCapture log;
    const DataScene::Objects objects = test::StartDataScene(runner, *assets);
    EXPECT_FALSE(log.Contains("No audio installed")) << "the data scene carries the audio";
    EXPECT_FALSE(log.Contains("No ads controller installed")) << "the data scene carries the ad controller";

    // More than enough coins, so that a missing board is what stops the purchase and not the
    // price.
    objects.saveData->coin = 1'000'000;
    int outcomes = 0;
    // Both callbacks raise the same counter, so 0 means that neither of them was called.
    objects.catalog->BuyGun(
        0, assets->catalog.gunShop->gunStats[0].get(), [&outcomes] { ++outcomes; }, [&outcomes] { ++outcomes; });
    EXPECT_EQ(outcomes, 0);
    EXPECT_EQ(objects.saveData->coin, 1'000'000) << "no board, no free slot, no purchase";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no board is installed"));
}

TEST_F(DataSceneTest, PoolCopiesLiveUnderTheirManager) {
    const DataScene::Objects objects = test::StartDataScene(runner, *assets);
    // Checks the pools of each pooler, so a pool with a different parent is reported by its id.
    for (const auto& pooler : objects.pools->objectPoolers) {
        for (const auto& pool : pooler->pools)
            EXPECT_EQ(pool.startingParent.Get(), objects.pools->transform()) << pool.id;
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
