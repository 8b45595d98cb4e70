#pragma once

#include "combat/CombatSeams.h"
#include "combat/ICollectedSkills.h"
#include "data/Pref.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "progression/IRewardDialog.h"
#include "progression/ProgressionSeams.h"
#include "progression/RewardList.h"
#include "scenes/DataScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing::test_kit {

// The project's own asset folder (or $BRASSWING_ASSETS).
inline std::filesystem::path ProjectAssetFolder() { return GameAssets::DefaultFolder(); }

// Posts a dispatcher event without a parameter, as the game's posters do.
template <typename Id>
void Post(Id id) {
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(nullptr, id);
}

// The reward dialog as a recorder: its lines, and each Show with "stack" or "replace".
class FakeRewardDialog : public IRewardDialog {
public:
    void AddCoinLine(int amount) override { rewards.AddCoinLine(amount); }
    void AddSkillLine(const std::string& iconName, int amount) override { rewards.AddSkillLine(iconName, amount); }
    void Show(bool stacked) override { shows.push_back(stacked ? "stack" : "replace"); }

    RewardList rewards;
    std::vector<std::string> shows;
};

// The collected skills as a chest needs them: the charges granted, and an icon for every
// skill except the half movement, which has no controller here.
class FakeCollectedSkills : public ICollectedSkills {
public:
    ISkillController* GetSkillController(SkillCollectedType) override { return nullptr; }
    void AddSkill(SkillCollectedType type, int amount) override { charges[type] += amount; }
    std::string SkillIconName(SkillCollectedType type) const override {
        if (type == SkillCollectedType::ReduceHaftMovement) return "";
        return "icon_" + std::string(engine::EnumName(type));
    }

    std::map<SkillCollectedType, int> charges;
};

// The app's data scene over the project's assets and an in-memory store, started by one
// frame, with the names of the quest and coin events posted since in `events`.
class DataSceneFixture : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
    }

    // Builds and starts the data scene (the save data is loaded or prepared).
    void StartData() {
        objects = test::StartDataScene(runner, *assets);
        for (const auto action : {ActionEventDispatcher::GameplayAction::UPDATE_QUEST,
                                  ActionEventDispatcher::GameplayAction::UPDATE_COIN}) {
            ActionEventDispatcher::ActionManagerExtension::RegisterActionEvent(
                nullptr, action, ActionEventDispatcher::ActionCallback([this, action](const std::any&) {
                    events.push_back(std::string(engine::EnumName(action)));
                }));
        }
    }

    const Quest& QuestAt(int id) const { return *assets->catalog.questGroup->quests[static_cast<std::size_t>(id)]; }
    QuestUserData& Progress(int id) { return objects.saveData->questStates[static_cast<std::size_t>(id)]; }
    std::vector<int> QuestIds(QuestType type) const { return objects.catalog->GetQuestIds(type); }

    std::shared_ptr<const GameAssets> assets;
    DataScene::Objects objects;
    std::vector<std::string> events;
};

}  // namespace Corvane::Brasswing::test_kit
