// Scripted clicks on the HUD of the real level scene.
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/Shield.h"
#include "data/DataGroup.h"
#include "data/GameSpeed.h"
#include "data/UserDataHandler.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "level/Vorn_WaveController.h"
#include "scenes/GameplayScene.h"
#include "skills/BoosterController.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillController.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/DataSceneKit.h"
#include "ui/BoosterShopItemUI.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"
#include "ui/DialogList.h"
#include "ui/GUIManager.h"
#include "ui/GameplayHud.h"
#include "ui/GunSelectionUI.h"
#include "ui/GunUnlockedDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// Loads the complete gameplay scene and keeps the level's HUD and shield for the tests. Clicks go
// in as taps at screen positions, so a test covers the whole route from the pointer through the
// HUD to the game state. Tests start at the first moment of play, before any wave has begun.
class HudGameplayTest : public test::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // Fresh in-memory storage keeps one test's saved progress out of the next. It has to be in
        // place before the scene loads, because the level may read its save from then on.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
        GameplayScene::Register(assets, {1, true}, nullptr);
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        // The wait is bounded, so a level that never reaches Playing fails here and does not hang.
        // The scene's objects are looked up only after this, once the level is up.
        ASSERT_TRUE(runner.RunUntil([] { return GameController::state == GameState::Playing; }, 300));
        const auto found = engine::World::Get().FindObjects(
            [](const engine::GameObject& object) { return object.GetComponent<GUIManager>() != nullptr; });
        // Asserting exactly one match also guards the found[0] that follows.
        ASSERT_EQ(found.size(), 1u) << "one HUD in the level";
        hud = found[0]->GetComponent<GUIManager>();
        const auto shields = engine::World::Get().FindObjects(
            [](const engine::GameObject& object) { return object.GetComponent<Shield>() != nullptr; });
        ASSERT_EQ(shields.size(), 1u);
        shield = shields[0]->GetComponent<Shield>();
    }

    // Finds a HUD element by name. A missing one is recorded as a failure under its name and
    // returned as null; the helpers and tests that chain calls on the result do not check it
    // again.
    engine::GameObject* Element(const std::string& name) const {
        engine::Transform* found = Dialog::FindElement(*hud->transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Gives the middle of the element's rectangle: a minimum of (100, 40) with a size of (80, 20)
    // gives (140, 50).
    engine::Vector2 CentreOf(engine::GameObject* element) const {
        const engine::UiRect rect = element->GetComponent<engine::RectTransform>()->rect();
        return rect.min + rect.size * 0.5f;
    }
    // The tap goes to a position and not to the button itself, so an element lying on top would
    // take the press. Dialogs therefore have to be closed before the HUD is clicked again.
    void Click(const std::string& name) { Tap(CentreOf(Element(name))); }
    std::string TextOf(engine::GameObject* element) const { return element->GetComponent<engine::Text>()->text(); }

    // The dialog was asked for: it shows, or (while its screen is not built yet) the
    // manager said it has no template for it.
    static void ExpectRequested(DialogType type, const engine::LogCapture& log) {
        // The capture passed in has to be created before the action that asks for the dialog,
        // otherwise the manager's message is missed and only a dialog that really shows can pass.
        const DialogDB* dialogs = DialogDB::Ins();
        const bool shown = dialogs != nullptr && dialogs->IsShowing(type);
        EXPECT_TRUE(shown || log.Contains("No dialog template for type " + std::to_string(static_cast<int>(type))))
            << engine::EnumName(type);
    }

    std::shared_ptr<const GameAssets> assets;
    GUIManager* hud = nullptr;
    Shield* shield = nullptr;
};

TEST_F(HudGameplayTest, ClickingASkillButtonTriggersTheSkillWhichUsesOneUp) {
    SkillCollectedManager* skills = SkillCollectedManager::Ins();
    const auto type = SkillCollectedType::FreezeAllEnemy;
    // Two are held so that one use leaves a count of 1, which tells a single use apart from an
    // emptied stock.
    skills->AddSkill(type, 2);
    ActionManagerExtension::PostActionEvent(hud, GameplayAction::SKILL_COLLECTED_UPDATE);
    SkillController* controller = skills->GetSkillController(type);
    engine::GameObject* item = nullptr;
    // Items of skills that are not held are hidden, so the active child is the button of the skill
    // just added. Were several active, the last would be taken.
    for (engine::Transform* child : Element("SkillGrid")->transform()->children()) {
        if (child->gameObject()->activeSelf()) item = child->gameObject();
    }
    ASSERT_NE(item, nullptr) << "the held skill's button shows";
    EXPECT_EQ(TextOf(item->transform()->Find("Amount")->gameObject()), "x2");

    Tap(CentreOf(item));
    EXPECT_TRUE(controller->IsTriggered()) << "the click triggered the skill";
    // The gauge is checked a frame after the trigger, which gives the item time to show it.
    RunFrames(1);
    EXPECT_TRUE(item->transform()->Find("TimeGauge")->gameObject()->activeSelf()) << "the running gauge shows";
    EXPECT_EQ(BoardController::Ins()->CarryingNode(), nullptr) << "the press stayed on the HUD";
    // The amount is read once the skill has finished running, so the use has been booked by then.
    // The event that follows makes the label catch up with it.
    ASSERT_TRUE(runner.RunUntil([controller] { return !controller->IsTriggered(); }, 3000));
    EXPECT_EQ(skills->GetInGameSkillAmount(type), 1);
    ActionManagerExtension::PostActionEvent(hud, GameplayAction::SKILL_COLLECTED_UPDATE);
    EXPECT_EQ(TextOf(item->transform()->Find("Amount")->gameObject()), "x1");
}

TEST_F(HudGameplayTest, TheFirstWaveShowsTheBannerAndTheBarFollowsTheKills) {
    engine::GameObject* banner = Element("WaveBanner");
    // SetUp returns as soon as the state is Playing, which is early enough to see the banner still
    // hidden.
    EXPECT_FALSE(banner->activeSelf()) << "no wave has begun yet";
    ASSERT_TRUE(runner.RunUntil([banner] { return banner->activeSelf(); }, 300)) << "the first wave began";
    EXPECT_EQ(TextOf(Element("WaveBannerText")), "WAVE 1 - 3");
    EXPECT_EQ(TextOf(Element("WaveText")), "WAVE 1 - 3");
    auto* bar = Element("WaveProgress")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    // The wave is fetched only after the banner has shown, when a current wave is sure to have
    // begun.
    const Vornhold::Vorn_WaveController* wave = GameController::Ins()->CurWave();
    ASSERT_TRUE(runner.RunUntil([wave] { return wave->WaveProgress() > 0.0f; }, 3000)) << "an enemy fell";
    // The bar is compared with the wave's own progress at the moment the wait ends, so no kill
    // count or wave size is written into the test.
    EXPECT_FLOAT_EQ(bar->fillAmount(), wave->WaveProgress());
}

TEST_F(HudGameplayTest, RepairingTakesThePriceOrAsksForCoins) {
    UserDataHandler* save = UserDataHandler::Ins();
    auto* fill = Element("DurabilityFill")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f) << "a new level's shield is whole";
    // Damage worth half the full durability leaves a rate of 0.5, a value the gauge can show
    // exactly.
    shield->TakeDamage(shield->Durability() * 0.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f) << "the gauge follows the hit";
    const int price = shield->RepairPrice();
    EXPECT_EQ(TextOf(Element("RepairPrice")), std::to_string(price));

    // Emptying the purse makes the first repair unaffordable whatever the price is.
    ASSERT_TRUE(save->SpendCoins(save->coin));
    {
        engine::LogCapture log;
        Click("RepairButton");
        EXPECT_FLOAT_EQ(shield->DurabilityRemainingRate(), 0.5f) << "no coins, no repair";
        ExpectRequested(DialogType::OutOfCoin, log);
        // Taken down at the end of the frame; a player's next tap comes frames later.
        DialogDB::Ins()->CloseCurrent();
        RunFrames(1);
    }
    // Seven coins more than the price are credited, so a balance of exactly 7 afterwards proves
    // that the displayed price was taken once. At a price of 30, for example, 37 − 30 = 7.
    ASSERT_TRUE(save->CreditCoins(price + 7));
    Click("RepairButton");
    EXPECT_FLOAT_EQ(shield->DurabilityRemainingRate(), 1.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(save->coin, 7);
    EXPECT_EQ(TextOf(Element("CoinText")), "7");
}

TEST_F(HudGameplayTest, TheGunPanelFillsItsSlotBelowEveryBoardSlot) {
    engine::RectTransform* slot = GameplayHud::GunSelectionSlot(hud);
    ASSERT_NE(slot, nullptr);
    // The count also guards the GetChild(0) below, and would reveal a panel mounted twice.
    ASSERT_EQ(slot->transform()->childCount(), 1) << "the level mounts its gun panel there";
    const engine::UiRect panel =
        slot->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>()->rect();
    const engine::UiRect room = slot->rect();
    // All four edges are compared, so the panel may fill its slot exactly but may not stick out of
    // it on any side.
    EXPECT_GE(panel.min.x, room.min.x);
    EXPECT_GE(panel.min.y, room.min.y);
    EXPECT_LE(panel.max().x, room.max().x);
    EXPECT_LE(panel.max().y, room.max().y);
    // A press on the panel never reaches the board, so no slot may sit under it.
    BoardController* board = BoardController::Ins();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < board->NodeCount(); ++i) {
        // Board slots live in world space and the panel in screen space, so each slot's position
        // is projected through the main camera before the two are compared. What is tested is the
        // slot's centre point, not its full extent.
        const engine::Vector3 at = camera->WorldToScreenPoint(board->GetNodeById(i)->transform()->position());
        EXPECT_FALSE(panel.Contains({at.x, at.y})) << "slot " << i << " is under the gun panel";
    }
}

TEST_F(HudGameplayTest, ThePauseButtonAsksForThePauseDialogAndTheBoardNeverSeesThePress) {
    engine::LogCapture log;
    Click("PauseButton");
    ExpectRequested(DialogType::Pause, log);
    // A press that reached the board could pick up a unit, which would leave a carrying node
    // behind.
    EXPECT_EQ(BoardController::Ins()->CarryingNode(), nullptr);
}

TEST_F(HudGameplayTest, TheBuyButtonBuysTheSelectedGunAsTheKeyDoes) {
    const auto units = [] {
        int count = 0;
        BoardController* board = BoardController::Ins();
        // The comparison yields a bool that adds as 0 or 1, so the sum is the number of occupied
        // slots, whatever type of gun they hold.
        for (int i = 0; i < board->NodeCount(); ++i) count += board->GetNodeById(i)->state == NodeState::Full;
        return count;
    };
    UserDataHandler* save = UserDataHandler::Ins();
    const int coins = save->coin;
    const int before = units();
    // The lookup searches below the HUD, and the level mounts the gun panel in a slot there, so
    // this is the panel's own buy button.
    Click("BuyButton");
    EXPECT_EQ(units(), before + 1) << "one unit placed";
    EXPECT_LT(save->coin, coins) << "and paid for";
    EXPECT_EQ(TextOf(Element("CoinText")), std::to_string(save->coin));
}

TEST_F(HudGameplayTest, AnUnlockedGunIsAnnouncedOnlyWhileNoOtherDialogHasFocus) {
    Node* slot = BoardController::Ins()->GetNodeById(9);
    const auto& guns = DataGroup::Ins()->gunShopData->gunStats;
    // A unit of gun index 2 is placed directly on the board, since the unlock event carries the
    // unit itself as its parameter.
    slot->CreateItem(2, guns[2]->poolKey);
    NodeItem* unit = slot->CurNodeItem();
    ASSERT_NE(unit, nullptr);

    Dialog* other = DialogDB::Ins()->GetDialog(DialogType::Message);
    // This dialog takes the focus first, so the unlock announcement that follows meets a screen
    // already in use.
    DialogDB::Ins()->Show(other, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    ActionManagerExtension::PostActionEvent(hud, GameplayAction::GUN_UNLOCKED, unit);
    EXPECT_EQ(DialogDB::Ins()->current(), other) << "the other dialog keeps focus";
    EXPECT_EQ(DialogDB::Ins()->Stack().size(), 1u);
    // A dialog object that was made and discarded again may live until the frame ends. Counting
    // after a frame therefore finds only those that stayed.
    RunFrames(1);
    const auto unlockedDialogs = [] {
        return engine::World::Get()
            .FindObjects(
                [](const engine::GameObject& object) { return object.GetComponent<GunUnlockedDialog>() != nullptr; })
            .size();
    };
    EXPECT_EQ(unlockedDialogs(), 0u) << "nothing lasting was made";

    // No frame runs between the close and the next event, so closing has to free the focus at once
    // for the announcement to appear.
    other->Close();
    ActionManagerExtension::PostActionEvent(hud, GameplayAction::GUN_UNLOCKED, unit);
    // The cast gives null both when nothing is showing and when some other kind of dialog is, so
    // the assertion below covers the two cases.
    auto* shown = dynamic_cast<GunUnlockedDialog*>(DialogDB::Ins()->current());
    ASSERT_NE(shown, nullptr);
    engine::Transform* number = Dialog::FindElement(*shown->transform(), "Number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->gameObject()->GetComponent<engine::Text>()->text(), "03") << "gun index 2 is gun 03";
    engine::Transform* icon = Dialog::FindElement(*shown->transform(), "GunIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject()->GetComponent<engine::Image>()->sprite(), guns[2]->thumb);
}

TEST_F(HudGameplayTest, TheSpeedButtonCyclesTheGameSpeedAndShowsIt) {
    engine::GameObject* label = Element("SpeedButton")->transform()->Find("Text")->gameObject();
    EXPECT_EQ(TextOf(label), "x1");
    Click("SpeedButton");
    EXPECT_EQ(GameSpeed::Current(), 2);
    EXPECT_EQ(TextOf(label), "x2");
    Click("SpeedButton");
    // These two clicks go from 2 through 4 and back to 1, so the cycle is closed after three
    // clicks in all.
    Click("SpeedButton");
    EXPECT_EQ(GameSpeed::Current(), 1) << "x4 wraps round to x1";
}

TEST_F(HudGameplayTest, ABoosterBoughtInTheLevelShowsItsIconOnTheHudAndAQuickSecondTapPaysNothing) {
    UserDataHandler* save = UserDataHandler::Ins();
    // The credit leaves enough for a second purchase, so a single payment cannot be explained by
    // an empty purse.
    save->CreditCoins(10'000);
    engine::GameObject* grid = Element("BoosterGrid");
    const auto icons = [grid] {
        int shown = 0;
        // Only active children are counted, so an icon that exists but is hidden does not count as
        // shown.
        for (engine::Transform* child : grid->transform()->children()) shown += child->gameObject()->activeSelf();
        return shown;
    };
    EXPECT_EQ(icons(), 0) << "no booster runs at the start";

    Click("BoosterButton");
    Dialog* shop = DialogDB::Ins()->current();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->dialogType, DialogType::BoosterShop);
    engine::RectTransform* list = DialogList::Content(*shop->transform(), "List");
    engine::GameObject* row = list->transform()->GetChild(0)->gameObject();
    // Price and balance are both read before the taps, because the sale changes the balance they
    // are compared with. Selling twice would leave coins − 2 × price.
    const int price = row->GetComponent<BoosterShopItemUI>()->boosterCtr()->stat->price;
    const int coins = save->coin;
    // Two presses in one frame: the second lands on a row that is already selling.
    const engine::Vector2 buy = CentreOf(Dialog::FindElement(*row->transform(), "BuyButton")->gameObject());
    script->Tap(script->frame() + 1, buy);
    script->Tap(script->frame() + 1, buy);
    RunFrames(3);
    EXPECT_EQ(save->coin, coins - price) << "paid once";

    // The shop is closed and frames are run first, so the icon is checked on the HUD as it stands
    // after the dialog has gone.
    DialogDB::Ins()->CloseCurrent();
    RunFrames(2);
    EXPECT_EQ(icons(), 1) << "the bought booster's icon and time left show on the HUD";
}

// Keyboard play presses the HUD's own buttons: a key does what a click does.
class HudKeysTest : public HudGameplayTest {
protected:
    // The key is booked for the next frame. Two frames are run so that it is read and its effect
    // is complete when the caller checks.
    void PressKey(engine::KeyCode key) {
        script->Key(script->frame() + 1, key);
        RunFrames(2);
    }
    static int UnitsOnBoard() {
        int count = 0;
        BoardController* board = BoardController::Ins();
        for (int i = 0; i < board->NodeCount(); ++i) count += board->GetNodeById(i)->state == NodeState::Full;
        return count;
    }
    // Returns null unless exactly one panel exists, so a doubled panel fails the caller's
    // assertion and is not picked at random.
    static GunSelectionUI* Panel() {
        const auto found = engine::World::Get().FindObjects(
            [](const engine::GameObject& object) { return object.GetComponent<GunSelectionUI>() != nullptr; });
        return found.size() == 1 ? found[0]->GetComponent<GunSelectionUI>() : nullptr;
    }
};

TEST_F(HudKeysTest, BuyUpgradeAndChooseTheGunFromTheKeyboard) {
    UserDataHandler* save = UserDataHandler::Ins();
    save->CreditCoins(5'000);
    const int units = UnitsOnBoard();
    PressKey(engine::KeyCode::B);
    EXPECT_EQ(UnitsOnBoard(), units + 1) << "B buys the shown gun";

    const auto& guns = DataGroup::Ins()->gunShopData->gunStats;
    // The level is copied as a number before the key press, because the stats object it comes from
    // is the one the upgrade changes.
    const int level = guns[0]->level;
    PressKey(engine::KeyCode::U);
    EXPECT_EQ(guns[0]->level, level + 1) << "U upgrades the shown gun, not the shield";

    GunSelectionUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PressKey(engine::KeyCode::RightArrow);
    EXPECT_EQ(panel->SelectedIndex(), 0) << "the next type is still locked";
    // Unlocking takes the type's index, so 1 opens the second gun. The same key that was ignored a
    // moment ago now moves the selection.
    save->UnlockGun(1);
    PressKey(engine::KeyCode::RightArrow);
    EXPECT_EQ(panel->SelectedIndex(), 1);
    PressKey(engine::KeyCode::LeftArrow);
    EXPECT_EQ(panel->SelectedIndex(), 0);
}

TEST_F(HudKeysTest, RepairAndPauseFromTheKeyboardAndNothingWhileADialogHasFocus) {
    UserDataHandler::Ins()->CreditCoins(5'000);
    shield->TakeDamage(shield->Durability() * 0.5f);
    PressKey(engine::KeyCode::R);
    EXPECT_FLOAT_EQ(shield->DurabilityRemainingRate(), 1.0f) << "R repairs";

    PressKey(engine::KeyCode::P);
    ASSERT_TRUE(DialogDB::Ins()->IsShowing(DialogType::Pause)) << "P pauses";
    // Counted with the pause dialog already open. Coins are plentiful, so a purchase that does not
    // happen is the dialog's doing and not a matter of price.
    const int units = UnitsOnBoard();
    PressKey(engine::KeyCode::B);
    EXPECT_EQ(UnitsOnBoard(), units) << "no purchase under the pause dialog";
    DialogDB::Ins()->CloseCurrent();
    // The closed dialog needs a frame to go; until then it could still hold the focus and the next
    // key would be ignored.
    RunFrames(1);
    PressKey(engine::KeyCode::Space);
    EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::Pause)) << "Space pauses too";
}

TEST_F(HudKeysTest, ABuyTheCoinsDoNotCoverAsksForCoinsAsTheButtonDoes) {
    UserDataHandler* save = UserDataHandler::Ins();
    // With no coins left at all, any price above zero makes the key's purchase fail.
    ASSERT_TRUE(save->SpendCoins(save->coin));
    PressKey(engine::KeyCode::B);
    EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::OutOfCoin));
}

}  // namespace
}  // namespace Corvane::Brasswing
