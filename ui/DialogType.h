/*
 * Numbers the dialogs and gives each a name, which the template list uses to say which dialog an
 * entry is for.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// Every pop-up of the game; the value is the index of its template in the template list.
enum class DialogType {
    LevelSelection = 0,
    IAPShop = 1,
    ShopDialog = 2,
    BoosterShop = 3,
    Setting = 4,
    Pause = 5,
    LevelFailed = 6,
    RateUs = 7,
    QuitGame = 8,
    OpenChest = 9,
    Reward = 10,
    Message = 11,
    OutOfCoin = 12,
    Quest = 13,
    LevelCompleted = 14,
    GunUnlocked = 15,
    ClaimLevelBonus = 16,
};

// One more than the last value; it also sizes the template array, so a new type must raise it.
inline constexpr int kDialogTypeCount = 17;

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::DialogType> {
    // Kept in the order of the values: names[8] is "QuitGame", value 8.
    static constexpr std::array<std::string_view, Corvane::Brasswing::kDialogTypeCount> names{
        "LevelSelection", "IAPShop", "ShopDialog",     "BoosterShop", "Setting",        "Pause",
        "LevelFailed",    "RateUs",  "QuitGame",       "OpenChest",   "Reward",         "Message",
        "OutOfCoin",      "Quest",   "LevelCompleted", "GunUnlocked", "ClaimLevelBonus"};
};
