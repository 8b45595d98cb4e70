#pragma once

#include "data/PrefKey.h"
#include "engine/storage/Prefs.h"

#include <string>
#include <string_view>

namespace Corvane::Brasswing {

// The game's keys in the process-wide key-value store (engine::Prefs::Shared()).
class Pref {
public:
    Pref() = delete;

    // The save document; "" when none is stored (or it is not stored as text).
    static std::string GameData();
    static bool SetGameData(std::string_view document);
    // What is stored as the document, without reading it.
    static engine::Prefs::Stored GameDataStored();
    // Whether a document is stored at all: any value, of any kind, except empty text.
    static bool HasGameData(const engine::Prefs::Stored& stored);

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

    // Keeps the stored document, exactly as stored (text, blob or number), under the first
    // free backup key ("GameDataBackup", "GameDataBackup2", ...), unless that same value is
    // already kept. A document too large to be a save is written to a private file next to
    // the store instead, so that it stops slowing every look-up. Returns the key or the
    // file, or "" when the copy could not be made.
    static std::string KeepUnreadableGameData();
    static constexpr std::string_view GameDataBackupKey = "GameDataBackup";

    static std::string_view Key(PrefKey key);
};

}  // namespace Corvane::Brasswing
