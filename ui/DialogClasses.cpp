/*
 * Maps dialog types to the component that runs them and to the names their layouts must contain.
 * Has tells whether Attach would add a component; the two switches accept the same types, so a new
 * type has to go into both. The other functions only hand out name lists: RequiredElements for the
 * dialog itself, RequiredLayouts for the separate item layouts it needs, and
 * RequiredLayoutElements for the inside of one layout.
 */
#include "ui/DialogClasses.h"

#include "engine/core/GameObject.h"
#include "ui/BoosterShopDialog.h"
#include "ui/BoosterShopItemUI.h"
#include "ui/ClaimLevelBonusDialog.h"
#include "ui/Dialog.h"
#include "ui/GunUnlockedDialog.h"
#include "ui/IAPDialog.h"
#include "ui/IAPItemUI.h"
#include "ui/LevelCompleteDialog.h"
#include "ui/LevelFailedDialog.h"
#include "ui/LevelSelectionDialog.h"
#include "ui/MainUI.h"
#include "ui/OpenChestDialog.h"
#include "ui/OutOfCoinDialog.h"
#include "ui/PauseDialog.h"
#include "ui/QuestDialog.h"
#include "ui/QuestItemUI.h"
#include "ui/QuitGameDialog.h"
#include "ui/RateDialog.h"
#include "ui/RewardDialog.h"
#include "ui/SettingBaseDialog.h"
#include "ui/ShopDialog.h"
#include "ui/ShopLayouts.h"

#include <array>

namespace Corvane::Brasswing {
namespace {

// Dialog::FindElement compares whole names, case included, so an element renamed in a layout has
// to be renamed in its list and in its dialog class too.
constexpr std::array<std::string_view, 2> kLevelSelectionElements{"Grid", "LevelItem"};
// ClaimLevelBonusDialog also looks for BonusAmount, but runs without it and just leaves the amount
// unwritten; that name is not demanded here.
constexpr std::array<std::string_view, 2> kLevelBonusElements{"Claim", "ClaimDouble"};
constexpr std::array<std::string_view, 1> kRewardElements{"Lines"};
constexpr std::array<std::string_view, 3> kLevelCompletedElements{"Next", "Home", "Replay"};
constexpr std::array<std::string_view, 2> kLevelFailedElements{"Home", "Replay"};
constexpr std::array<std::string_view, 2> kGunUnlockedElements{"GunIcon", "Number"};
constexpr std::array<std::string_view, 1> kOutOfCoinElements{"GotoShop"};
constexpr std::array<std::string_view, 2> kSettingElements{"MusicSlider", "SoundSlider"};
// Repeats the two slider names of kSettingElements, so a slider renamed in both layouts needs both
// lists changed.
constexpr std::array<std::string_view, 4> kPauseElements{"MusicSlider", "SoundSlider", "Home", "Replay"};

}  // namespace

// Creates nothing, so a type can be tested before an object is made for Attach.
bool DialogClasses::Has(DialogType type) {
    switch (type) {
        case DialogType::Message:
        case DialogType::QuitGame:
        case DialogType::RateUs:
        case DialogType::Reward:
        case DialogType::BoosterShop:
        case DialogType::Quest:
        case DialogType::OpenChest:
        case DialogType::IAPShop:
        case DialogType::LevelSelection:
        case DialogType::ClaimLevelBonus:
        case DialogType::LevelCompleted:
        case DialogType::LevelFailed:
        case DialogType::GunUnlocked:
        case DialogType::OutOfCoin:
        case DialogType::Setting:
        case DialogType::Pause:
        case DialogType::ShopDialog:
            return true;
        default:
            return false;
    }
}

// Nothing here checks for an earlier dialog on the object, so a second call asks for a second
// component. A null result leaves the object as it was.
Dialog* DialogClasses::Attach(DialogType type, engine::GameObject& object) {
    switch (type) {
        case DialogType::Message:
            // Messages use the base class itself, which already finds the title, the message text
            // and the close button.
            return object.AddComponent<Dialog>();
        case DialogType::QuitGame:
            return object.AddComponent<QuitGameDialog>();
        case DialogType::RateUs:
            return object.AddComponent<RateDialog>();
        case DialogType::Reward:
            return object.AddComponent<RewardDialog>();
        case DialogType::BoosterShop:
            return object.AddComponent<BoosterShopDialog>();
        case DialogType::Quest:
            return object.AddComponent<QuestDialog>();
        case DialogType::OpenChest:
            return object.AddComponent<OpenChestDialog>();
        case DialogType::IAPShop:
            return object.AddComponent<IAPDialog>();
        case DialogType::LevelSelection:
            return object.AddComponent<LevelSelectionDialog>();
        case DialogType::ClaimLevelBonus:
            return object.AddComponent<ClaimLevelBonusDialog>();
        case DialogType::LevelCompleted:
            return object.AddComponent<LevelCompleteDialog>();
        case DialogType::LevelFailed:
            return object.AddComponent<LevelFailedDialog>();
        case DialogType::GunUnlocked:
            return object.AddComponent<GunUnlockedDialog>();
        case DialogType::OutOfCoin:
            return object.AddComponent<OutOfCoinDialog>();
        case DialogType::Setting:
            return object.AddComponent<SettingBaseDialog>();
        case DialogType::Pause:
            return object.AddComponent<PauseDialog>();
        case DialogType::ShopDialog: {
            auto* shop = object.AddComponent<ShopDialog>();
            // The one type with a step after AddComponent: the shop is built from the current shop
            // layouts here, so the caller receives it already built.
            shop->Build(ShopLayouts::Current());
            return shop;
        }
        default:
            return nullptr;
    }
}

// Returns a new vector, so a caller may change its copy without touching the tables. Reward, for
// example, gives the single name Lines, and Pause gives four names.
std::vector<std::string_view> DialogClasses::RequiredElements(DialogType type) {
    switch (type) {
        case DialogType::BoosterShop:
            return BoosterShopDialog::kElements;
        case DialogType::Quest:
            return QuestDialog::kElements;
        case DialogType::OpenChest:
            return OpenChestDialog::kElements;
        case DialogType::IAPShop:
            return IAPDialog::kElements;
        case DialogType::LevelSelection:
            return {kLevelSelectionElements.begin(), kLevelSelectionElements.end()};
        case DialogType::ClaimLevelBonus:
            return {kLevelBonusElements.begin(), kLevelBonusElements.end()};
        case DialogType::Reward:
            return {kRewardElements.begin(), kRewardElements.end()};
        case DialogType::LevelCompleted:
            return {kLevelCompletedElements.begin(), kLevelCompletedElements.end()};
        case DialogType::LevelFailed:
            return {kLevelFailedElements.begin(), kLevelFailedElements.end()};
        case DialogType::GunUnlocked:
            return {kGunUnlockedElements.begin(), kGunUnlockedElements.end()};
        case DialogType::OutOfCoin:
            return {kOutOfCoinElements.begin(), kOutOfCoinElements.end()};
        case DialogType::Setting:
            return {kSettingElements.begin(), kSettingElements.end()};
        case DialogType::Pause:
            return {kPauseElements.begin(), kPauseElements.end()};
        // Message, QuitGame, RateUs and ShopDialog have a class but still land here, as does a
        // type with no class. An empty list therefore does not tell whether a type is supported;
        // Has does.
        default:
            return {};
    }
}

std::vector<std::string_view> DialogClasses::RequiredLayouts(DialogType type) {
    switch (type) {
        case DialogType::BoosterShop:
            return {BoosterShopItemUI::kLayout};
        case DialogType::Quest:
            return {QuestItemUI::kLayout};
        case DialogType::IAPShop:
            return {IAPItemUI::kLayout};
        default:
            return {};
    }
}

// Takes a layout name, not a dialog type. For BoosterShop the path is RequiredLayouts, which gives
// the booster row's kLayout, and then this function, which gives that row's six names from Icon to
// Timer.
std::vector<std::string_view> DialogClasses::RequiredLayoutElements(std::string_view layout) {
    // RequiredLayouts names this layout for no dialog type, so a check of the main screen has to
    // start from the layout name itself.
    if (layout == MainUI::kLayout) return MainUI::kElements;
    if (layout == BoosterShopItemUI::kLayout) return BoosterShopItemUI::kElements;
    if (layout == QuestItemUI::kLayout) return QuestItemUI::kElements;
    if (layout == IAPItemUI::kLayout) return IAPItemUI::kElements;
    // An unknown or misspelt name also ends here and looks the same as a layout that requires
    // nothing.
    return {};
}

}  // namespace Corvane::Brasswing
