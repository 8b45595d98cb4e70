/*
 * Drives the real main menu by scripted taps and checks the dialogs it opens, booster purchases,
 * the coin counter and the sounds. The fixture starts the data scene first, because the menu works
 * on its save data, dialogs and audio, and then builds the menu on top. Taps are aimed at the
 * centre of a named element, and sounds are read back from the records of the null back end. A
 * case that presses several buttons closes each dialog before the next press, since an open one
 * blocks another.
 */
#include "scenes/MenuScene.h"

#include "data/UserDataHandler.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "skills/BoosterManager.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "ui/BoosterShopItemUI.h"
#include "ui/Dialog.h"
#include "ui/DialogDB.h"
#include "ui/DialogList.h"
#include "ui/MainUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Record = engine::NullAudioBackend::Record;
using Kind = engine::NullAudioBackend::Kind;

// The data scene and the real menu scene on a 540 x 960 screen with scripted pointer
// input and a null sound back end whose record the tests read.
class MenuSceneTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Installed before the data scene starts, so the records cover every sound from the
        // beginning.
        engine::AudioBackend::SetCurrent(&sound);
        engine::Camera::SetScreenSize(540, 960);
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // The input system takes ownership of the source in the next step, so the plain pointer is
        // kept here for scheduling taps. It stays valid as long as input lives.
        script = source.get();
        input = std::make_unique<engine::InputSystem>(std::move(source));
        engine::Application::AddSystem(input.get());
        assets = test::LoadProjectAssets();
        objects = test::StartDataScene(runner, *assets);
        dialogs = objects.dialogs;
        ASSERT_NE(dialogs, nullptr);
        EnterMenu();
    }
    void TearDown() override {
        // The application was given plain pointers to members of this fixture. The input system is
        // therefore unregistered first, and the sound back end is detached once the base teardown
        // has finished, both before the members are destroyed.
        engine::Application::RemoveSystem(input.get());
        HeadlessTest::TearDown();
        engine::AudioBackend::SetCurrent(nullptr);
    }

    // Can be called again after the old menu has been destroyed; it then points menu at the new
    // object.
    void EnterMenu() {
        MenuScene::Build();
        RunFrames(1);
        menu = engine::GameObject::Find(MenuScene::kMenuName);
        ASSERT_NE(menu, nullptr);
    }
    static engine::Vector2 CentreOf(engine::GameObject* root, const std::string& name) {
        engine::Transform* found = Dialog::FindElement(*root->transform(), name);
        EXPECT_NE(found, nullptr) << name;
        // The expectation above does not end the function, so a missing element yields the origin
        // instead of a null access.
        if (found == nullptr) return {};
        const engine::UiRect rect = found->gameObject()->GetComponent<engine::RectTransform>()->rect();
        // A rectangle with its minimum at (100, 200) and a size of (80, 40) gives (140, 220).
        return rect.min + rect.size * 0.5f;
    }
    void Press(engine::GameObject* root, const std::string& name) {
        // The tap is set for the next frame, and two frames are run so that its effect is in place
        // when the caller checks.
        script->Tap(script->frame() + 1, CentreOf(root, name));
        RunFrames(2);
    }
    std::string CoinText() const { return DialogList::Find<engine::Text>(*menu->transform(), "CoinText")->text(); }
    // Keeps the order of the record, so back() on the result is the latest sound of that kind.
    std::vector<Record> Records(Kind kind) const {
        std::vector<Record> found;
        std::copy_if(sound.records().begin(), sound.records().end(), std::back_inserter(found),
                     [kind](const Record& record) { return record.kind == kind; });
        return found;
    }

    engine::NullAudioBackend sound;
    engine::ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> input;
    std::shared_ptr<const GameAssets> assets;
    DataScene::Objects objects;
    DialogDB* dialogs = nullptr;
    engine::GameObject* menu = nullptr;
};

TEST_F(MenuSceneTest, EachMenuButtonOpensItsDialog) {
    const struct {
        const char* button;
        DialogType dialog;
    } cases[] = {
        {"CoinShopButton", DialogType::IAPShop},    {"BoosterShopButton", DialogType::BoosterShop},
        {"QuestButton", DialogType::Quest},         {"RateButton", DialogType::RateUs},
        {"ChestButton", DialogType::OpenChest},     {"SettingsButton", DialogType::Setting},
        {"PlayButton", DialogType::LevelSelection},
    };
    // The chest button opens nothing when no chest is waiting, so its row in the table depends on
    // this.
    ASSERT_GT(objects.chests->ChestRemaining(), 0) << "a first start queues a chest";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Press(menu, c.button);
        // Types other pieces of the game bring may not be there yet.
        if (dialogs->types()->Template(c.dialog) == nullptr) {
            // With no template for the type, the press must leave the screen without a dialog.
            EXPECT_FALSE(dialogs->IsShowing());
            continue;
        }
        EXPECT_TRUE(dialogs->IsShowing(c.dialog));
        dialogs->CloseCurrent();
        RunFrames(1);
    }
}

TEST_F(MenuSceneTest, NoChestNoChestDialogAndNoSecondDialogOverAnother) {
    objects.saveData->chests.clear();
    Press(menu, "ChestButton");
    EXPECT_FALSE(dialogs->IsShowing());

    Press(menu, "QuestButton");
    ASSERT_TRUE(dialogs->IsShowing(DialogType::Quest));
    auto* mainUI = menu->GetComponent<MainUI>();
    // These calls go straight to the menu component instead of through taps, so it is the menu's
    // own handling that has to keep the quest dialog alone on the stack.
    mainUI->OpenBoosterDialog();
    mainUI->OpenIAPShopDialog();
    EXPECT_TRUE(dialogs->IsShowing(DialogType::Quest));
    EXPECT_EQ(dialogs->Stack().size(), 1u);
}

TEST_F(MenuSceneTest, BuyingABoosterFromTheMenuPaysWithEnoughCoinsAndOtherwiseNot) {
    UserDataHandler* saveData = objects.saveData;
    // The poor case comes first and must leave the booster inactive, so its activation in the
    // second round can only come from that purchase.
    for (const int coins : {10, 5000}) {
        SCOPED_TRACE(coins);
        // Spending the whole balance first makes the credited amount the exact total.
        saveData->SpendCoins(saveData->coin);
        saveData->CreditCoins(coins);
        Press(menu, "BoosterShopButton");
        Dialog* shop = dialogs->current();
        ASSERT_NE(shop, nullptr);
        engine::RectTransform* list = DialogList::Content(*shop->transform(), "List");
        engine::GameObject* row = list->transform()->GetChild(0)->gameObject();
        BoosterController* booster = row->GetComponent<BoosterShopItemUI>()->boosterCtr();
        const int price = booster->stat->price;
        Press(row, "BuyButton");
        // The expected result follows from the price in the data. At a price of 100, for example,
        // 10 coins would stay 10 with the booster inactive, and 5000 would become 4900 with it
        // active.
        EXPECT_EQ(booster->IsActive(), coins >= price);
        EXPECT_EQ(saveData->coin, coins >= price ? coins - price : coins);
        EXPECT_EQ(CoinText(), Helper::BigCurrencyFormat(saveData->coin)) << "the menu's counter follows";
        dialogs->CloseCurrent();
        RunFrames(1);
    }
}

TEST_F(MenuSceneTest, TheCounterShowsTheCoinsAndFollowsEveryChange) {
    EXPECT_EQ(CoinText(), Helper::BigCurrencyFormat(objects.saveData->coin));
    objects.saveData->CreditCoins(12345);
    EXPECT_EQ(CoinText(), Helper::BigCurrencyFormat(objects.saveData->coin));
}

TEST_F(MenuSceneTest, TheMenuPlaysALoopingMenuTrackAndEnteringTwiceRegistersTheSoundsOnce) {
    const std::vector<Record> played = Records(Kind::Play);
    ASSERT_FALSE(played.empty());
    const auto& menus = objects.audio->data->menus;
    ASSERT_FALSE(menus.empty());
    // Any clip from the menu list is accepted, so the case does not depend on which one was
    // chosen.
    EXPECT_TRUE(std::any_of(menus.begin(), menus.end(), [&](const auto& clip) {
        return clip && clip->name() == played.back().clip;
    })) << played.back().clip;
    EXPECT_TRUE(played.back().loop);

    engine::Object::Destroy(menu);
    // The frame lets the destruction take effect before a menu is built under the same name.
    RunFrames(1);
    EnterMenu();
    // Clears what entering the menu recorded, leaving only the reward sound to count. A second
    // registration of the sounds would play it twice.
    sound.Clear();
    ActionManagerExtension::PostActionEvent(nullptr, GameplayAction::GET_REWARD);
    EXPECT_EQ(Records(Kind::OneShot).size(), 1u) << "one reward sound however often the menu was entered";
}

}  // namespace
}  // namespace Corvane::Brasswing
