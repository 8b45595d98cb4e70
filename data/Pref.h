#pragma once

#include "data/PrefKey.h"

#include <string>
#include <string_view>

namespace Corvane::Brasswing {

// The game's keys in the process-wide key-value store (engine::Prefs::Shared()).
class Pref {
public:
    Pref() = delete;

    // The save document; "" when none is stored.
    static std::string GameData();
    static bool SetGameData(std::string_view document);

    // True until the first start-up has finished.
    static bool IsFirstTime();
    static void SetIsFirstTime(bool value);

    static int bestScore();
    // Keeps the best: stores the value only when the stored one is 0 or smaller.
    static void SetbestScore(int value);

    // Running sorting counter of sprites.
    static int SpriteOrder();
    static void SetSpriteOrder(int value);

    static void SetBool(std::string_view key, bool isOn);
    // defaultVal when the key is missing, else whether the stored integer is 1.
    static bool GetBool(std::string_view key, bool defaultVal);

    // Keeps a save document that could not be read, under the first free backup key
    // ("GameDataBackup", "GameDataBackup2", ...), unless that same text is already kept.
    // Returns the key, or "" when the store refused the write.
    static std::string KeepUnreadableGameData(std::string_view document);
    static constexpr std::string_view GameDataBackupKey = "GameDataBackup";

    static std::string_view Key(PrefKey key);
};

}  // namespace Corvane::Brasswing
