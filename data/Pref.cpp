#include "data/Pref.h"

#include "engine/storage/Prefs.h"

namespace Corvane::Brasswing {

std::string Pref::GameData() { return engine::Prefs::Shared().GetString(Key(PrefKey::GameData)); }

bool Pref::SetGameData(std::string_view document) {
    return engine::Prefs::Shared().SetString(Key(PrefKey::GameData), document);
}

bool Pref::IsFirstTime() { return GetBool(Key(PrefKey::IsFirstTime), true); }

void Pref::SetIsFirstTime(bool value) { SetBool(Key(PrefKey::IsFirstTime), value); }

int Pref::bestScore() { return engine::Prefs::Shared().GetInt(Key(PrefKey::BestScore), 0); }

void Pref::SetbestScore(int value) {
    const int stored = bestScore();
    if (stored == 0 || stored < value) engine::Prefs::Shared().SetInt(Key(PrefKey::BestScore), value);
}

int Pref::SpriteOrder() { return engine::Prefs::Shared().GetInt(Key(PrefKey::SpriteOrder), 0); }

void Pref::SetSpriteOrder(int value) { engine::Prefs::Shared().SetInt(Key(PrefKey::SpriteOrder), value); }

void Pref::SetBool(std::string_view key, bool isOn) { engine::Prefs::Shared().SetInt(key, isOn ? 1 : 0); }

bool Pref::GetBool(std::string_view key, bool defaultVal) {
    engine::Prefs& prefs = engine::Prefs::Shared();
    if (!prefs.HasKey(key)) return defaultVal;
    return prefs.GetInt(key, 0) == 1;
}

std::string Pref::KeepUnreadableGameData(std::string_view document) {
    engine::Prefs& prefs = engine::Prefs::Shared();
    for (int number = 1;; ++number) {
        std::string key(GameDataBackupKey);
        if (number > 1) key += std::to_string(number);
        if (prefs.HasKey(key)) {
            if (prefs.GetString(key) == document) return key;
            continue;
        }
        return prefs.SetString(key, document) ? key : std::string();
    }
}

std::string_view Pref::Key(PrefKey key) { return engine::EnumName(key); }

}  // namespace Corvane::Brasswing
