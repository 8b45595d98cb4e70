#include "data/UserDataHandler.h"

#include "data/Pref.h"
#include "engine/core/Log.h"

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

bool UserDataHandler::IsGunUnlocked(int gunId) {
    const UpgradeableItemUserData* gun = GetGunData(gunId);
    return gun && gun->isUnlocked;
}

bool UserDataHandler::IsLevelUnlocked(int levelId) {
    const ItemStateUserData* level = GetLevelData(levelId);
    return level && level->isUnlocked;
}

}  // namespace Corvane::Brasswing
