#include "data/UserDataHandler.h"

#include "data/Pref.h"
#include "engine/core/Log.h"
#include "engine/storage/CheckedJson.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Corvane::Brasswing {

namespace {

std::string Summary(const std::vector<engine::JsonIssue>& issues) {
    std::string text = issues.front().Text();
    if (issues.size() > 1) text += " (and " + std::to_string(issues.size() - 1) + " more problems)";
    return text;
}

std::string_view KindText(engine::Prefs::Kind kind) {
    switch (kind) {
        case engine::Prefs::Kind::Integer:
            return "an integer";
        case engine::Prefs::Kind::Real:
            return "a real number";
        case engine::Prefs::Kind::Blob:
            return "a blob";
        case engine::Prefs::Kind::Text:
            return "text";
        case engine::Prefs::Kind::Missing:
            break;
    }
    return "nothing";
}

}  // namespace

// The first-run path writes a fresh record over the document, so it runs only when no
// document is stored at all. A stored document is the player's progress whatever the
// first-run flag says: the flag can be lost from a damaged store, or still be set after a
// first start that was cut short before its gifts were saved. A document holding coins
// shows the first start is over, and the flag is settled; one without coins leaves it set,
// so the catalog's start-up grants the first-run coins and chest on top of what was loaded.
void UserDataHandler::LoadLocal() {
    const engine::Prefs::Stored stored = Pref::GameDataStored();
    if (!Pref::HasGameData(stored) && Pref::IsFirstTime()) {
        Init();
        return;
    }
    LoadStored(stored);
    SaveData();
    if (coin > 0 && Pref::IsFirstTime()) Pref::SetIsFirstTime(false);
    OnLocalLoaded.Invoke();
}

void UserDataHandler::LoadData() { LoadStored(Pref::GameDataStored()); }

void UserDataHandler::LoadStored(const engine::Prefs::Stored& stored) {
    if (!Pref::HasGameData(stored)) return;

    engine::Json parsed;
    std::vector<engine::JsonIssue> issues;
    bool isJson = false;
    if (stored.kind != engine::Prefs::Kind::Text) {
        issues.push_back({"", "stored as " + std::string(KindText(stored.kind)) + ", not as text"});
    } else if (static_cast<std::uint64_t>(stored.bytes) > engine::CheckedJson::kStoredDocument.maxBytes) {
        // Refused unread: a document this size is no save of ours and would cost the start.
        issues.push_back({"", "the document is " + std::to_string(stored.bytes) + " bytes, more than the " +
                                  std::to_string(engine::CheckedJson::kStoredDocument.maxBytes) + " allowed"});
    } else {
        engine::JsonIssue parseIssue;
        isJson = engine::CheckedJson::Parse(Pref::GameData(), engine::CheckedJson::kStoredDocument, parsed, parseIssue);
        issues = isJson ? engine::JsonRecord::FromJson(parsed, *this) : std::vector<engine::JsonIssue>{parseIssue};
    }
    if (!issues.empty()) {
        // The stored value is the player's only copy of their progress: keep it before the
        // next save replaces it, so it can still be recovered by hand.
        const std::string backupKey = Pref::KeepUnreadableGameData();
        if (backupKey.empty()) {
            m_keepStoredDocument = true;
            engine::Log::Error(
                "The saved game cannot be read ({}) nor backed up; it is left in place and this run "
                "will not save.",
                Summary(issues));
        } else {
            engine::Log::Error("The saved game cannot be fully read ({}); kept a copy under '{}' and went on with {}.",
                               Summary(issues), backupKey, isJson ? "what could be read" : "the defaults");
        }
    }
    if (isJson) {
        RepairChests();
        RepairVolumes();
        OnDataLoaded.Invoke();
    }
}

void UserDataHandler::RepairVolumes() {
    const auto kept = [](float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); };
    const float music = kept(setting.musicVol);
    const float sound = kept(setting.soundVol);
    // Compared by value: a NaN never equals its repaired value either.
    if (music == setting.musicVol && sound == setting.soundVol) return;
    engine::Log::Warning("Saved volumes outside 0 to 1 (music {}, sound {}) are read as music {}, sound {}",
                         setting.musicVol, setting.soundVol, music, sound);
    setting.musicVol = music;
    setting.soundVol = sound;
}

void UserDataHandler::RepairChests() {
    for (std::size_t index = 0; index < chests.size(); ++index) {
        ChestUserData& chest = chests[index];
        if (chest.openPrice < 0) {
            engine::Log::Error("Saved chest {} has a negative open price ({}); it is read as 0", index,
                               chest.openPrice);
            chest.openPrice = 0;
        }
        if (chest.coinsBonus < 0) {
            engine::Log::Error("Saved chest {} has a negative coin bonus ({}); it is read as 0", index,
                               chest.coinsBonus);
            chest.coinsBonus = 0;
        }
        for (SkillBonusUserData& bonus : chest.skillBonusList) {
            if (bonus.bonusAmount >= 0) continue;
            engine::Log::Error("Saved chest {} has a negative skill bonus ({}); it is read as 0", index,
                               bonus.bonusAmount);
            bonus.bonusAmount = 0;
        }
    }
}

void UserDataHandler::Init() {
    setting.musicVol = 0.55f;
    setting.soundVol = 1.0f;
    OnInit.Invoke();
    SaveData();
}

void UserDataHandler::SaveData() {
    if (m_keepStoredDocument) {
        engine::Log::Error("Not saving: the stored game could not be backed up and would be lost.");
        return;
    }
    const std::string document = engine::JsonRecord::Write(*this);
    // Written out, a document can grow well past the text it was read from (every record
    // gets all its members): one over what a start reads would lose everything at the next
    // start, so the last readable one is kept instead.
    if (document.size() > engine::CheckedJson::kStoredDocument.maxBytes) {
        engine::Log::Error(
            "The game could not be saved: the progress is {} bytes, more than the {} a start can read; the last "
            "save is kept.",
            document.size(), engine::CheckedJson::kStoredDocument.maxBytes);
        return;
    }
    // What is saved, for a player's log and for the kill test that checks progress never
    // goes back: written before the store is, so a save cut short is still announced.
    engine::Log::Info("Saving the game: current level {}, {} coins, unlocked levels {}", curLevelId, coin,
                      UnlockedLevelList());
    // A full, read-only or locked disk fails every save until it takes writes again; the
    // player hears of it once, and once more when saving works again.
    if (!Pref::SetGameData(document)) {
        if (!m_saveFailing)
            engine::Log::Error("The game could not be saved; progress since the last save may be lost.");
        m_saveFailing = true;
        return;
    }
    if (m_saveFailing) engine::Log::Info("The game is saved again.");
    m_saveFailing = false;
}

std::string UserDataHandler::UnlockedLevelList() const {
    std::string list;
    for (std::size_t level = 0; level < levelStates.size(); ++level)
        if (levelStates[level].isUnlocked) list += (list.empty() ? "" : ",") + std::to_string(level);
    return list.empty() ? "none" : list;
}

void UserDataHandler::UpdateItemStat(std::vector<UpgradeableItemUserData>& list, int itemId, const std::string& stat) {
    if (UpgradeableItemUserData* item = GetValue(list, itemId)) item->stat = stat;
}

bool UserDataHandler::CreditCoins(std::int64_t amount) {
    if (amount < 0) {
        engine::Log::Warning("Refused a credit of {} coins: a credit cannot take coins away", amount);
        return false;
    }
    const std::int64_t total = std::min<std::int64_t>(std::int64_t{coin} + amount, kMaxCoin);
    if (total == coin) return false;
    coin = static_cast<int>(total);
    PostCoinChange();
    return true;
}

bool UserDataHandler::SpendCoins(int amount) {
    if (amount < 0) {
        engine::Log::Warning("Refused a spend of {} coins: a price cannot be negative", amount);
        return false;
    }
    if (coin < amount) return false;
    if (amount == 0) return true;
    coin -= amount;
    PostCoinChange();
    return true;
}

bool UserDataHandler::UnlockLevel(int levelId) { return Unlock(GetLevelData(levelId)); }

bool UserDataHandler::UnlockGun(int gunId) { return Unlock(GetGunData(gunId)); }

bool UserDataHandler::UnlockSkill(int skillId) { return Unlock(GetSkillData(skillId)); }

bool UserDataHandler::SelectLevel(int levelId) {
    if (levelId < 0) return false;
    curLevelId = levelId;
    return true;
}

bool UserDataHandler::Unlock(ItemStateUserData* item) {
    if (item == nullptr) return false;
    item->isUnlocked = true;
    return true;
}

void UserDataHandler::PostCoinChange() {
    ActionEventDispatcher::ActionManagerExtension::PostActionEvent(this,
                                                                   ActionEventDispatcher::GameplayAction::UPDATE_COIN);
}

bool UserDataHandler::IsGunUnlocked(int gunId) {
    const UpgradeableItemUserData* gun = GetGunData(gunId);
    return gun && gun->isUnlocked;
}

bool UserDataHandler::IsLevelUnlocked(int levelId) {
    const ItemStateUserData* level = GetLevelData(levelId);
    return level && level->isUnlocked;
}

}  // namespace Corvane::Brasswing
