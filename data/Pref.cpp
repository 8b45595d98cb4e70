/*
 * Gives the game named access to its entries in the shared key-value store, reading and writing
 * the store directly and caching nothing here. The stored names come from the name table of
 * PrefKey, so renaming an entry there would leave values already stored under the old name unread.
 * A save document that cannot be used is copied aside by KeepUnreadableGameData, which leaves
 * existing backups as they are.
 */
#include "data/Pref.h"

#include "engine/storage/CheckedJson.h"

#include <cstdint>
#include <filesystem>

namespace Corvane::Brasswing {

// The store rescues this key first from a damaged file: it must be the document's.
static_assert(std::string_view(engine::EnumNames<PrefKey>::names[static_cast<int>(PrefKey::GameData)]) ==
              engine::Prefs::DocumentKey);

std::string Pref::GameData() { return engine::Prefs::Shared().GetString(Key(PrefKey::GameData)); }

bool Pref::SetGameData(std::string_view document) {
    return engine::Prefs::Shared().SetString(Key(PrefKey::GameData), document);
}

engine::Prefs::Stored Pref::GameDataStored() { return engine::Prefs::Shared().Inspect(Key(PrefKey::GameData)); }

bool Pref::HasGameData(const engine::Prefs::Stored& stored) {
    return stored.kind != engine::Prefs::Kind::Missing &&
           (stored.kind != engine::Prefs::Kind::Text || stored.bytes > 0);
}

bool Pref::IsFirstTime() { return GetBool(Key(PrefKey::IsFirstTime), true); }

void Pref::SetIsFirstTime(bool value) { SetBool(Key(PrefKey::IsFirstTime), value); }

int Pref::bestScore() { return engine::Prefs::Shared().GetInt(Key(PrefKey::BestScore), 0); }

void Pref::SetbestScore(int value) {
    const int stored = bestScore();
    // A stored 0 also stands for no score yet, so any value replaces it. After that only a higher
    // one is written: with 50 stored, 40 is ignored and 60 is kept.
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

std::string Pref::KeepUnreadableGameData() {
    engine::Prefs& prefs = engine::Prefs::Shared();
    const std::string_view document = Key(PrefKey::GameData);
    // The size comes from inspecting the entry, so a huge document is noticed without loading it.
    // If the file cannot be written, the path is empty and the backup keys below are tried
    // instead.
    if (static_cast<std::uint64_t>(GameDataStored().bytes) > engine::CheckedJson::kStoredDocument.maxBytes) {
        const std::filesystem::path file = prefs.KeepValueAside(document);
        if (!file.empty()) return file.string();
    }
    for (int number = 1;; ++number) {
        std::string key(GameDataBackupKey);
        if (number > 1) key += std::to_string(number);
        // A taken key is never overwritten: if GameDataBackup holds a different value, the loop
        // moves on to GameDataBackup2. If it holds this same value, that key is returned, so
        // repeated calls for one document do not pile up copies.
        if (prefs.HasKey(key)) {
            if (prefs.SameValue(key, document)) return key;
            continue;
        }
        return prefs.CopyValue(document, key) ? key : std::string();
    }
}

std::string_view Pref::Key(PrefKey key) { return engine::EnumName(key); }

}  // namespace Corvane::Brasswing
