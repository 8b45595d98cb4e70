// The level HUD's pieces on the data scene: registrations, skill and booster items, the
// chest and quest counts, and the layout checks.
#include "data/UserDataHandler.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/AssetError.h"
#include "engine/ui/Image.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "framework/TimerText.h"
#include "level/GameState.h"
#include "skills/BoosterController.h"
#include "skills/BoosterManager.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillController.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/HudTestScene.h"
#include "ui/ActiveBoosterItem.h"
#include "ui/HudLayouts.h"
#include "ui/ImageFilled.h"
#include "ui/OpenChestButton.h"
#include "ui/QuestBtnUI.h"
#include "ui/SkillCollectedItemUI.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;
using testing::HasSubstr;

// Works on the HUD of the data scene without a running level: tests change the managers and the
// save directly, post the events the game would send, and read the widgets. Event handling is
// synchronous in these tests, as most labels are checked straight after the post with no frame
// between.
class HudTest : public test_kit::HudTestScene {
protected:
    // Counts every callback under the event's key, whoever registered it, so the result is useful
    // as a difference against an earlier count and not as the HUD's own number.
    static std::size_t Listeners(std::string_view key) {
        return ActionEventDispatcher::ActionEventDispatcher::Ins()->ListenerCount(key);
    }
    // The id type is a template parameter because gameplay actions, enemy actions and game states
    // are all posted this way. Without a second argument the event carries an empty std::any.
    template <typename Id>
    void Post(Id id, const std::any& param = {}) {
        ActionManagerExtension::PostActionEvent(hud, id, param);
    }
    // Returns null when no item of that type has been drawn. The pointer goes stale after a
    // redraw, so it has to be looked up again then.
    SkillCollectedItemUI* SkillItem(SkillCollectedType type) const {
        for (SkillCollectedItemUI* item : Element("SkillGrid")->GetComponent<SkillCollectedDrawer>()->Items()) {
            if (item->skillType() == type) return item;
        }
        return nullptr;
    }
    std::vector<ActiveBoosterItem*> BoosterItems() const {
        return Element("BoosterGrid")->GetComponent<ActiveBoosterDrawer>()->Items();
    }
};

// How often the HUD's manager registers for each event, its registration table in counts.
const std::map<std::string, std::size_t> kManagerRegistrations{
    {"GUN_UNLOCKED", 1},
    {"BUY_BOOSTER", 1},
    {"BUY_GUN", 1},
    {"UPGRADE_GUN", 1},
    {"SKILL_BOOSTER_UPDATE", 1},
    {"REWARD_DIALOG_CLOSED", 1},
    {"UPDATE_COIN", 1},
    {"UPGRADE_SHEILD", 1},
    {"REPAIR_SHIELD", 1},
    {"Starting", 3},
    {"WAVE_BEGIN", 1},
    {"Completed", 1},
    {"Gameover", 1},
    {"DIE", 1},
};

TEST_F(HudTest, DisablingAndEnablingTheHudLeavesOneRegistrationPerEvent) {
    std::map<std::string, std::size_t> withHud;
    // The starting counts include listeners other than the manager, so the checks subtract the
    // manager's share from them. For "Starting", a count of 4 would have to fall to 1, as the
    // manager holds 3.
    for (const auto& [key, count] : kManagerRegistrations) withHud[key] = Listeners(key);

    // A second round shows registrations that pile up or get lost with every change, which a
    // single round could miss.
    for (int round = 0; round < 2; ++round) {
        hud->SetEnabled(false);
        for (const auto& [key, count] : kManagerRegistrations)
            EXPECT_EQ(Listeners(key), withHud[key] - count) << key << " while disabled, round " << round;
        hud->SetEnabled(true);
        for (const auto& [key, count] : kManagerRegistrations)
            EXPECT_EQ(Listeners(key), withHud[key]) << key << " enabled again, round " << round;
    }
    // The whole HUD object off and on: its buttons come back to their own counts too.
    hud->gameObject()->SetActive(false);
    // Here the object is switched and not only the manager component, so its child buttons are
    // disabled and enabled as well, and any listeners they hold have to return in the same number.
    hud->gameObject()->SetActive(true);
    RunFrames(1);
    for (const auto& [key, count] : kManagerRegistrations) EXPECT_EQ(Listeners(key), withHud[key]) << key;
}

TEST_F(HudTest, TheQuestButtonListensAgainWhenEnabledAgain) {
    // The count is taken relative to the listeners already present, so others on the same event do
    // not disturb the test.
    const std::size_t listening = Listeners("UPDATE_QUEST");
    Element("QuestButton")->SetActive(false);
    EXPECT_EQ(Listeners("UPDATE_QUEST"), listening - 1);
    Element("QuestButton")->SetActive(true);
    EXPECT_EQ(Listeners("UPDATE_QUEST"), listening) << "a button shown again keeps counting claimable quests";
}

TEST_F(HudTest, TheCoinCounterFollowsTheSaveDataOnItsEvents) {
    UserDataHandler* save = UserDataHandler::Ins();
    save->coin = 0;
    ASSERT_TRUE(save->CreditCoins(1500)) << "the door posts UPDATE_COIN";
    EXPECT_EQ(TextOf("CoinText"), "1500");
    // Writing the field directly posts no event, unlike CreditCoins, so the label is expected to
    // keep its old text until something is posted.
    save->coin = 25'000;
    EXPECT_EQ(TextOf("CoinText"), "1500") << "no event, no change";
    // A gun purchase refreshes the counter too. 25,000 is shortened to "25K", while 1500 was shown
    // in full.
    Post(GameplayAction::BUY_GUN, 0);
    EXPECT_EQ(TextOf("CoinText"), "25K");
}

TEST_F(HudTest, TheWaveCounterReadsTheLevelsTemplateAtTheStart) {
    auto level = std::make_shared<Vornhold::Vorn_WaveControllerTemplate>();
    // The total in the label comes from the number of waves in the template, so three empty waves
    // are enough to give "WAVE 1 - 3".
    level->waves.resize(3);
    // The pointer is converted to shared_ptr<const ...> on purpose: std::any gives back a value
    // only under the exact type it was stored with, so the non-const pointer would count as a
    // different parameter.
    Post(GameState::Starting, std::shared_ptr<const Vornhold::Vorn_WaveControllerTemplate>(level));
    EXPECT_EQ(TextOf("WaveText"), "WAVE 1 - 3");
    EXPECT_FALSE(Element("WaveBanner")->activeSelf()) << "the banner waits for the first wave";

    Post(GameplayAction::WAVE_BEGIN, 7);
    EXPECT_EQ(TextOf("WaveText"), "WAVE 1 - 3") << "a parameter that is no wave changes nothing";
    EXPECT_FALSE(Element("WaveBanner")->activeSelf());
}

TEST_F(HudTest, ASkillButtonShowsWhileHeldAndReadsMaxAtCapacity) {
    SkillCollectedManager* skills = SkillCollectedManager::Ins();
    const auto type = SkillCollectedType::RainOfFireball;
    const int capacity = skills->GetSkillController(type)->skillStat->capacity;
    // With a capacity of 1 the first step would already read "Max", so the test needs room for at
    // least two.
    ASSERT_GT(capacity, 1);
    hud->DrawCollectedSkillItems();
    SkillCollectedItemUI* item = SkillItem(type);
    ASSERT_NE(item, nullptr) << "one item per skill type of the table";
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "amount 0, not cooling down: hidden";

    struct Step {
        int add;
        bool shown;
        const char* amount;
    };
    // The two steps add up to the capacity. For a capacity of 3 they add 1 and then 2, and the
    // label goes from "x1" to "Max".
    const Step steps[] = {{1, true, "x1"}, {capacity - 1, true, "Max"}};
    for (const Step& step : steps) {
        skills->AddSkill(type, step.add);
        Post(GameplayAction::SKILL_COLLECTED_UPDATE);
        EXPECT_EQ(item->gameObject()->activeSelf(), step.shown) << step.amount;
        EXPECT_EQ(item->transform()->Find("Amount")->gameObject()->GetComponent<engine::Text>()->text(), step.amount);
    }
    EXPECT_EQ(item->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite(),
              skills->GetSkillController(type)->skillStat->skillIcon);

    // Used up while cooling down it stays; once the cooldown is over it hides again.
    SkillController* controller = skills->GetSkillController(type);
    // Triggering comes before the units are removed, so that the amount reaches zero while the
    // cooldown is still running.
    controller->Trigger();
    for (int i = 0; i < capacity; ++i) skills->RemoveSkill(type);
    Post(GameplayAction::SKILL_COLLECTED_UPDATE);
    EXPECT_TRUE(item->gameObject()->activeSelf()) << "cooling down";
    EXPECT_TRUE(item->transform()->Find("Cooldown")->gameObject()->activeSelf());
    // The test posts nothing after this wait, so the end of the cooldown has to hide the item by
    // itself.
    ASSERT_TRUE(runner.RunUntil([controller] { return !controller->IsCooldown(); }, 3000));
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "cooled down with nothing left";
}

TEST_F(HudTest, ARedrawReplacesTheSkillItemsAndTheOldOnesStopAnswering) {
    hud->DrawCollectedSkillItems();
    SkillCollectedItemUI* old = SkillItem(SkillCollectedType::FreezeAllEnemy);
    ASSERT_NE(old, nullptr);
    // Measured after the first drawing, so equality below means that the replaced items gave up as
    // many registrations as the new ones made.
    const std::size_t listening = Listeners("SKILL_COLLECTED_UPDATE");
    hud->DrawCollectedSkillItems();
    EXPECT_EQ(Listeners("SKILL_COLLECTED_UPDATE"), listening) << "the new items replace the old ones' listeners";
    SkillCollectedManager::Ins()->AddSkill(SkillCollectedType::FreezeAllEnemy, 1);
    Post(GameplayAction::SKILL_COLLECTED_UPDATE);
    // The old pointer is still readable because no frame has run since the redraw. It must not be
    // touched after the RunFrames below.
    EXPECT_FALSE(old->gameObject()->activeSelf()) << "a replaced item never shows again";
    EXPECT_TRUE(SkillItem(SkillCollectedType::FreezeAllEnemy)->gameObject()->activeSelf());
    RunFrames(1);
    // Counted after a frame, when the destroyed items have left the grid and one item for each of
    // the four skill types remains.
    EXPECT_EQ(Element("SkillGrid")->transform()->childCount(), 4);
}

// Adds a purchasable booster, a clock that stands still and a counter of booster updates, so that
// the start and the end of a booster can be followed exactly.
class HudBoosterTest : public HudTest {
protected:
    // Buys through the manager with ample coins and returns the booster's controller. The success
    // callback writes to a local variable, so the purchase has to report back before Buy returns.
    BoosterController* BuyDoubleCoin() {
        UserDataHandler::Ins()->coin = 100'000;
        bool bought = false;
        BoosterManager::Buy(
            BoosterType::DOUBLE_ENEMY_COIN, [&bought] { bought = true; }, nullptr);
        EXPECT_TRUE(bought);
        return BoosterManager::Ins()->GetBoosterCtr(BoosterType::DOUBLE_ENEMY_COIN);
    }
    void SetUp() override {
        HudTest::SetUp();
        // The wall clock stands still, so a countdown read now shows whole durations.
        services.MakeCurrent();
        // The counter listens beside the HUD on the same event and so notices each update,
        // including those caused by the purchase itself.
        ActionEventDispatcher::ActionEventDispatcher::Ins()->RegisterKey(
            "SKILL_BOOSTER_UPDATE", ActionEventDispatcher::ActionCallback([this](const std::any&) { ++updates; }));
    }
    // Tests set this back to 0 after buying, so that it holds only the updates sent when the
    // booster ends.
    int updates = 0;
    engine::PlatformServices services{
        {}, std::make_shared<engine::ManualClock>(std::chrono::sys_days{std::chrono::year{2026} / 12 / 24})};
};

TEST_F(HudBoosterTest, ALevelWithoutBoostersHasAnEmptyGridUntilOneIsBought) {
    hud->DrawActiveBoosters();
    EXPECT_TRUE(BoosterItems().empty());
    BoosterController* booster = BuyDoubleCoin();
    ASSERT_EQ(BoosterItems().size(), 1u) << "the purchase draws the grid";
    ActiveBoosterItem* item = BoosterItems()[0];
    EXPECT_EQ(item->boosterController(), booster);
    EXPECT_EQ(item->timer()->text(), "10:00") << "600 seconds left";
    EXPECT_TRUE(item->timer()->isRunning);

    booster->DeactiveBooster();
    // Deactivating is followed by an explicit redraw, and a frame is run so that the old item has
    // left the grid before its children are counted.
    hud->DrawActiveBoosters();
    RunFrames(1);
    EXPECT_TRUE(BoosterItems().empty());
    EXPECT_EQ(Element("BoosterGrid")->transform()->childCount(), 0) << "the old item is gone";
}

TEST_F(HudBoosterTest, AnItemWhoseCountdownEndsEndsItsBoosterOnceAndGoes) {
    BoosterController* booster = BuyDoubleCoin();
    ASSERT_EQ(BoosterItems().size(), 1u);
    // The reference turns false once its object is destroyed. A plain pointer would dangle at that
    // point, and the wait below depends on noticing the destruction.
    const engine::Ref<ActiveBoosterItem> item = BoosterItems()[0];
    // Restarting the countdown at 1.9 seconds avoids waiting out the full 600. The label cuts the
    // value down to 1 and does not round it up to 2.
    item->TriggerTimeCounting(1.9, booster);
    EXPECT_EQ(item->timer()->text(), "00:01") << "whole seconds, the fraction dropped";
    updates = 0;
    ASSERT_TRUE(runner.RunUntil([&item] { return !item; }, 200)) << "the item destroys itself";
    EXPECT_EQ(updates, 1) << "one SKILL_BOOSTER_UPDATE for the end";
    EXPECT_FALSE(booster->IsActive());

    // Evaluated again, the booster has no item left to end it twice.
    booster->onActionReached.Invoke();
    // Both of the booster's events are raised by hand after the item has gone. A handler still
    // attached would act on a destroyed item or count a second update.
    booster->OnBoosterRunning.Invoke(30.0);
    EXPECT_EQ(updates, 1);
}

TEST_F(HudBoosterTest, EndingAnItemTwiceInOneFrameEndsItOnce) {
    BoosterController* booster = BuyDoubleCoin();
    ActiveBoosterItem* item = BoosterItems()[0];
    updates = 0;
    item->EndTime(booster);
    // Switching the booster on again between the two ends makes a second end visible: if it still
    // acted, the booster would be inactive at the check.
    booster->ActiveBooster();
    item->EndTime(booster);
    EXPECT_TRUE(booster->IsActive()) << "the second end did not deactivate it again";
    booster->onActionReached.Invoke();
    EXPECT_EQ(updates, 1);
}

TEST_F(HudTest, TheChestButtonCountsWaitingChestsAndBlinksOnlyWithSome) {
    auto* chest = Element("ChestButton")->GetComponent<OpenChestButton>();
    UserDataHandler* save = UserDataHandler::Ins();
    save->chests.clear();
    // An enemy's death refreshes the chest count, so the test posts one after changing the list
    // directly.
    Post(EnemyAction::DIE);
    EXPECT_EQ(TextOf("ChestCount"), "x0");
    EXPECT_FALSE(chest->IsBlinking());

    save->chests.resize(1200);
    Post(EnemyAction::DIE);
    EXPECT_EQ(TextOf("ChestCount"), "x1,200");
    EXPECT_TRUE(chest->IsBlinking());
    save->chests.clear();
    // The button is refreshed by a direct call here, which shows that stopping the blink does not
    // depend on an event.
    chest->UpdateUI();
    EXPECT_FALSE(chest->IsBlinking()) << "the blink stops with the last chest";
}

TEST_F(HudTest, TheChestDialogOpensOnlyWhileAChestWaits) {
    UserDataHandler::Ins()->chests.clear();
    engine::LogCapture log;
    hud->OpenChestDialog();
    // A request would leave either a log message or an open dialog, so both are ruled out.
    EXPECT_FALSE(log.Contains("type 9")) << "no chest, no request";
    EXPECT_EQ(manager->current(), nullptr);
}

// With nothing to claim, the count is hidden altogether and not shown as zero, and the button does
// not blink.
TEST_F(HudTest, TheQuestCountIsHiddenWithNothingToClaim) {
    Post(GameplayAction::UPDATE_QUEST);
    EXPECT_FALSE(Element("QuestCount")->activeSelf());
    EXPECT_FALSE(Element("QuestButton")->GetComponent<QuestBtnUI>()->IsBlinking());
}

TEST_F(HudTest, AGaugeFillsForwardOrReversedAndKeepsItsRootsRotation) {
    auto* gauge = Element("WaveProgress")->GetComponent<ImageFilled>();
    auto* image = Element("WaveProgress")->GetComponent<engine::Image>();
    const struct {
        float progress;
        bool reverse;
        float fill;
    } cases[] = {{0.25f, false, 0.25f}, {0.25f, true, 0.75f}, {1.0f, true, 0.0f}};
    for (const auto& c : cases) {
        gauge->UpdateValue(c.progress, c.reverse);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.progress << (c.reverse ? " reversed" : "");
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.fill);
    }
    engine::GameObject* root = engine::GameObject::Create("Followed");
    root->transform()->SetRotation(30.0f);
    gauge->SetRoot(root->transform());
    // The rotation is copied from the followed root during a frame, so one has to run before it is
    // compared.
    RunFrames(1);
    EXPECT_FLOAT_EQ(gauge->transform()->localRotation(), 30.0f);
    gauge->Show(false);
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
}

// The sprites of the project's assets are known, so only the broken element is wrong.
class HudLayoutsTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        assets = test::LoadProjectAssets();
    }
    std::shared_ptr<const GameAssets> assets;
};

TEST_F(HudLayoutsTest, ALayoutWithoutAnElementTheCodeNeedsIsABadAsset) {
    // The broken layouts are made from the project's real files, so each case differs from a valid
    // layout by one replaced text.
    const std::filesystem::path shipped = GameAssets::DefaultFolder() / "ui";
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* problem;
    } cases[] = {
        {HudLayouts::kHudFile, "\"GunSelectionSlot\"", "\"GunSlot\"", "no element named \"GunSelectionSlot\""},
        {HudLayouts::kHudFile, "\"type\": \"Button\", \"name\": \"PauseButton\"",
         "\"type\": \"Image\", \"name\": \"PauseButton\"", "\"PauseButton\" is of the wrong type"},
        {HudLayouts::kSkillItemFile, "\"Amount\"", "\"Count\"", "no element named \"Amount\""},
        {HudLayouts::kBoosterItemFile, "\"Timer\"", "\"Clock\"", "no element named \"Timer\""},
    };
    for (const auto& c : cases) {
        // Each case gets a folder of its own, so the damage done by one cannot reach the next.
        test::TempFolder temp;
        // All three layouts are copied although just one is damaged, because Load reads the folder
        // as a whole and an absent file would be a different error.
        for (const char* name : {HudLayouts::kHudFile, HudLayouts::kSkillItemFile, HudLayouts::kBoosterItemFile})
            std::filesystem::copy_file(shipped / name, temp / name);
        std::ifstream in(temp / c.file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // The file is closed for reading before it is opened again to be overwritten.
        in.close();
        const auto at = text.find(c.from);
        // Guards against a search text that no longer occurs in the layout: the case would then
        // test nothing, and replace would throw for a position outside the text.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(temp / c.file) << text;
        try {
            HudLayouts::Load(temp.path());
            // This line is reached only when Load did not throw, which means that the broken
            // layout was taken as valid.
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const engine::AssetError& error) {
            // The error has to name the damaged file as well as the element, so that whoever edits
            // a layout can find the place.
            EXPECT_THAT(error.File(), HasSubstr(c.file));
            EXPECT_THAT(error.Problem(), HasSubstr(c.problem));
        }
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
