#include "data/UserDataHandler.h"

#include "data/Pref.h"
#include "engine/core/Log.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

#include <algorithm>

namespace Corvane::Brasswing {

namespace {

std::string Summary(const std::vector<engine::JsonIssue>& issues) {
    std::string text = issues.front().Text();
    if (issues.size() > 1) text += " (and " + std::to_string(issues.size() - 1) + " more problems)";
    return text;
}

}  // namespace

void UserDataHandler::LoadLocal() {
    if (Pref::IsFirstTime()) {
        Init();
        return;
    }
    LoadData();
    SaveData();
    OnLocalLoaded.Invoke();
}

void UserDataHandler::LoadData() {
    const std::string document = Pref::GameData();
    if (document.empty()) return;

    engine::Json parsed;
    engine::JsonIssue parseIssue;
    const bool isJson = engine::JsonRecord::Parse(document, parsed, parseIssue);
    const std::vector<engine::JsonIssue> issues =
        isJson ? engine::JsonRecord::FromJson(parsed, *this) : std::vector<engine::JsonIssue>{parseIssue};
    if (!issues.empty()) {
        // The stored text is the player's only copy of their progress: keep it before the
        // next save replaces it, so it can still be recovered by hand.
        const std::string backupKey = Pref::KeepUnreadableGameData(document);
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
    if (isJson) OnDataLoaded.Invoke();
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
    if (!Pref::SetGameData(engine::JsonRecord::Write(*this)))
        engine::Log::Error("The game could not be saved; progress since the last save may be lost.");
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
