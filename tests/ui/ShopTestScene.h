#pragma once

#include "data/DataGroup.h"
#include "data/IBoardSpace.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameController.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/DialogClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace Corvane::Brasswing::test_kit {

// A board with room for as many units as a test buys, or none.
class FakeBoard final : public IBoardSpace {
public:
    bool IsAllNodeFull() const override { return full; }
    bool full = false;
};

// The data scene with the project's catalog, a board with room, a level being played and
// a count of the units bought; helpers to read texts and press buttons by element name.
class ShopTestScene : public DialogTestScene {
protected:
    void SetUp() override {
        DialogTestScene::SetUp();
        catalog = objects.catalog;
        saveData = objects.saveData;
        catalog->InstallBoard(&board);
        GameController::ChangeState(GameState::Playing);
        ActionEventDispatcher::ActionManagerExtension::RegisterActionEvent(
            nullptr, ActionEventDispatcher::GameplayAction::BUY_GUN, m_countBuy);
        // The first gun's prices these cases count with, whatever the tuned content says.
        m_authoredFirstGun = Gun(0);
        Gun(0).buyingPrice = 50;
        Gun(0).buyingPriceUp = 5;
        Gun(0).upgradePrice = 100;
        Gun(0).upgradePriceUp = 25;
    }
    void TearDown() override {
        Gun(0) = m_authoredFirstGun;
        catalog->InstallBoard<IBoardSpace>(nullptr);
        DialogTestScene::TearDown();
    }

    GunStatSO& Gun(int id) const { return *catalog->gunShopData->gunStats[static_cast<std::size_t>(id)]; }
    PassiveSkillSO& Skill(int id) const { return *catalog->skillShopData->skillStats[static_cast<std::size_t>(id)]; }
    // The first passive skill of the type (the one the catalog's reductions use).
    PassiveSkillSO& SkillOf(PassiveSkillType type) const {
        for (const auto& skill : catalog->skillShopData->skillStats)
            if (skill && skill->type == type) return *skill;
        ADD_FAILURE() << "no skill of that type";
        return *catalog->skillShopData->skillStats.front();
    }
    // Exactly the first count gun types unlocked.
    void UnlockGuns(int count) {
        for (int id = 0; id < static_cast<int>(saveData->gunStats.size()); ++id)
            saveData->UpdateGunUnlocked(id, id < count);
    }

    static engine::Transform* Find(const engine::Transform& root, const std::string& name) {
        return Dialog::FindElement(root, name);
    }
    static std::string TextOf(const engine::Transform& root, const std::string& name) {
        engine::Transform* found = Find(root, name);
        EXPECT_NE(found, nullptr) << name;
        if (found == nullptr) return {};
        const auto* text = found->gameObject()->GetComponent<engine::Text>();
        EXPECT_NE(text, nullptr) << name;
        return text != nullptr ? text->text() : std::string{};
    }
    void Press(engine::Transform& root, const std::string& name) { Tap(CentreOf(root.gameObject(), name)); }

    // Without its class the out-of-coin dialog cannot open on this build: only then does
    // the shop stay where it was.
    static bool OutOfCoinCanOpen() { return DialogClasses::Has(DialogType::OutOfCoin); }

    FakeBoard board;
    DataGroup* catalog = nullptr;
    UserDataHandler* saveData = nullptr;
    int bought = 0;

private:
    ActionEventDispatcher::ActionCallback m_countBuy{[this](const std::any&) { ++bought; }};
    GunStatSO m_authoredFirstGun;
};

}  // namespace Corvane::Brasswing::test_kit
