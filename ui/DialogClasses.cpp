#include "ui/DialogClasses.h"

#include "engine/core/GameObject.h"
#include "ui/ClaimLevelBonusDialog.h"
#include "ui/Dialog.h"
#include "ui/GunUnlockedDialog.h"
#include "ui/LevelCompleteDialog.h"
#include "ui/LevelFailedDialog.h"
#include "ui/LevelSelectionDialog.h"
#include "ui/OutOfCoinDialog.h"
#include "ui/PauseDialog.h"
#include "ui/QuitGameDialog.h"
#include "ui/RateDialog.h"
#include "ui/RewardDialog.h"
#include "ui/SettingBaseDialog.h"

#include <array>

namespace Corvane::Brasswing {
namespace {

constexpr std::array<std::string_view, 2> kLevelSelectionElements{"Grid", "LevelItem"};
constexpr std::array<std::string_view, 2> kLevelBonusElements{"Claim", "ClaimDouble"};
constexpr std::array<std::string_view, 1> kRewardElements{"Lines"};
constexpr std::array<std::string_view, 3> kLevelCompletedElements{"Next", "Home", "Replay"};
constexpr std::array<std::string_view, 2> kLevelFailedElements{"Home", "Replay"};
constexpr std::array<std::string_view, 2> kGunUnlockedElements{"GunIcon", "Number"};
constexpr std::array<std::string_view, 1> kOutOfCoinElements{"GotoShop"};
constexpr std::array<std::string_view, 2> kSettingElements{"MusicSlider", "SoundSlider"};
constexpr std::array<std::string_view, 4> kPauseElements{"MusicSlider", "SoundSlider", "Home", "Replay"};

}  // namespace

bool DialogClasses::Has(DialogType type) {
    switch (type) {
        case DialogType::Message:
        case DialogType::QuitGame:
        case DialogType::RateUs:
        case DialogType::Reward:
        case DialogType::LevelSelection:
        case DialogType::ClaimLevelBonus:
        case DialogType::LevelCompleted:
        case DialogType::LevelFailed:
        case DialogType::GunUnlocked:
        case DialogType::OutOfCoin:
        case DialogType::Setting:
        case DialogType::Pause:
            return true;
        default:
            return false;
    }
}

Dialog* DialogClasses::Attach(DialogType type, engine::GameObject& object) {
    switch (type) {
        case DialogType::Message:
            return object.AddComponent<Dialog>();
        case DialogType::QuitGame:
            return object.AddComponent<QuitGameDialog>();
        case DialogType::RateUs:
            return object.AddComponent<RateDialog>();
        case DialogType::Reward:
            return object.AddComponent<RewardDialog>();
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
        default:
            return nullptr;
    }
}

std::span<const std::string_view> DialogClasses::RequiredElements(DialogType type) {
    switch (type) {
        case DialogType::LevelSelection:
            return kLevelSelectionElements;
        case DialogType::ClaimLevelBonus:
            return kLevelBonusElements;
        case DialogType::Reward:
            return kRewardElements;
        case DialogType::LevelCompleted:
            return kLevelCompletedElements;
        case DialogType::LevelFailed:
            return kLevelFailedElements;
        case DialogType::GunUnlocked:
            return kGunUnlockedElements;
        case DialogType::OutOfCoin:
            return kOutOfCoinElements;
        case DialogType::Setting:
            return kSettingElements;
        case DialogType::Pause:
            return kPauseElements;
        default:
            return {};
    }
}

}  // namespace Corvane::Brasswing
