#pragma once

#include "engine/platform/ManualClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "scenes/DataScene.h"
#include "skills/BoosterManager.h"
#include "skills/TimeActionHelper.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <memory>

namespace test {

// The game's data scene on a store file in a temp folder, with a wall clock the test moves.
// Launch() starts the game; Relaunch() closes it (store and Runtime) and starts it again
// from the file on disk, as the player's next launch would.
class BoosterLaunchTest : public HeadlessTest {
protected:
    using BoosterType = Corvane::Brasswing::BoosterType;
    using BoosterController = Corvane::Brasswing::BoosterController;
    using TimeActionHelper = Corvane::Brasswing::TimeActionHelper;

    // 2026-12-24 12:00:00 UTC, one hour ahead on the player's clock.
    static constexpr double kFirstLaunchLocal = 1'798'113'600.0 + 3'600.0;

    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::Open(folder.path()));
        Launch();
    }
    void TearDown() override {
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        HeadlessTest::TearDown();
    }

    void Launch() {
        services.MakeCurrent();
        assets = LoadProjectAssets();
        objects = StartDataScene(runner, *assets);
    }
    void Relaunch() {
        engine::Prefs::SetShared(nullptr);
        RestartRuntime();
        engine::Prefs::SetShared(engine::Prefs::Open(folder.path()));
        Launch();
    }

    BoosterController* Booster(BoosterType type) const { return objects.boosters->GetBoosterCtr(type); }
    TimeActionHelper::List& TimeActions() const { return objects.saveData->timeActions; }
    double StoredTime(const BoosterController* booster) const {
        return TimeActionHelper::GetActionTime(TimeActions(), booster->ActionName());
    }
    double SecondsLeft(const BoosterController* booster) const {
        return booster->RepeatRateSeconds() -
               TimeActionHelper::GetActionDeltaTime(TimeActions(), booster->ActionName());
    }
    void GiveCoins(int coins) {
        objects.saveData->coin = coins;
        objects.saveData->SaveData();
    }
    // Buys through the catalog; "bought", "failed" or "" when neither was called.
    std::string Buy(BoosterType type) {
        std::string outcome;
        Corvane::Brasswing::BoosterManager::Buy(
            type, [&outcome] { outcome += "bought"; }, [&outcome] { outcome += "failed"; });
        return outcome;
    }

    TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{12}, std::chrono::hours{1});
    engine::PlatformServices services{{}, clock};
    std::shared_ptr<const Corvane::Brasswing::GameAssets> assets;
    Corvane::Brasswing::DataScene::Objects objects;
};

}  // namespace test
