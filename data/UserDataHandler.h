#pragma once

#include "data/ChestUserData.h"
#include "data/ItemStateUserData.h"
#include "data/QuestUserData.h"
#include "data/SettingUserData.h"
#include "data/TimeActionUserData.h"
#include "data/UpgradeableItemUserData.h"
#include "engine/core/Event.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// All of the player's progress, kept in memory and written as one JSON document under
// Pref::GameData. Lists are indexed by id (level, gun, skill, quest id).
//
// Coins, unlocks and the current level change only through the progress door below
// (CreditCoins, SpendCoins, Unlock..., SelectLevel), so every money path is in one place
// and every coin change is announced with GameplayAction::UPDATE_COIN. The door changes the
// record in memory only; the caller saves when its step is done, as before.
//
// Element pointers returned by the Get operations stay valid until the list grows.
class UserDataHandler : public Singleton<UserDataHandler> {
public:
    // Configured on the scene object; carries no player data.
    std::string sceneName;
    int coin = 0;
    int curLevelId = 0;
    int gunSelectedIndex = 0;
    SettingUserData setting;
    std::vector<ItemStateUserData> levelStates;
    UpgradeableItemUserData shieldStat;
    std::vector<UpgradeableItemUserData> gunStats;
    std::vector<UpgradeableItemUserData> skillStats;
    std::vector<QuestUserData> questStates;
    // Waiting chests in the order queued; the newest is opened first.
    std::vector<ChestUserData> chests;
    std::vector<TimeActionUserData> timeActions;
    // A first-run record has been prepared.
    engine::Event<> OnInit;
    // A stored document has been loaded at start-up.
    engine::Event<> OnLocalLoaded;
    // Kept for scene wiring; nothing raises it.
    engine::Event<> OnCloudLoaded;
    // A stored document has just been read into the record.
    engine::Event<> OnDataLoaded;

    ENGINE_JSON_RECORD(sceneName, coin, curLevelId, gunSelectedIndex, setting, levelStates, shieldStat, gunStats,
                       skillStats, questStates, chests, timeActions, OnInit, OnLocalLoaded, OnCloudLoaded, OnDataLoaded)

    // Start-up: a first run (no document stored at all) prepares a fresh record; otherwise
    // the stored document is read back and written again.
    void LoadLocal();
    // Reads the stored document into the record. A document that cannot be read (not
    // JSON, too large or too deep, not stored as text, or members of the wrong type) is
    // copied exactly to a backup key first; whatever could be read is kept and the rest
    // stays as it was.
    void LoadData();
    void Init();
    // Writes the whole record as the save document.
    void SaveData();

    bool IsEnoughCoin(int coinChecking) const { return coin >= coinChecking; }

    // The largest coin total the save holds; credits stop there.
    static constexpr int kMaxCoin = std::numeric_limits<int>::max();
    // Adds coins, saturating at kMaxCoin. A negative amount is refused (spending has its
    // own door) and a zero one changes nothing. True when the total changed; then
    // UPDATE_COIN is posted once, after the change.
    bool CreditCoins(std::int64_t amount);
    // Takes coins when there are enough. False, and nothing changes, when the total is
    // below amount or amount is negative; spending 0 succeeds and changes nothing. Posts
    // UPDATE_COIN once when the total changed.
    bool SpendCoins(int amount);
    // Mark an existing record unlocked; false when there is no record with that id.
    bool UnlockLevel(int levelId);
    bool UnlockGun(int gunId);
    bool UnlockSkill(int skillId);
    // Makes levelId the current level. Which levels a player may choose is the catalog's
    // rule (DataGroup::SelectLevel); here only a negative id is refused, since an id past
    // the last level is how "every level completed" is kept.
    bool SelectLevel(int levelId);
    ItemStateUserData* CurLvData() { return GetLevelData(curLevelId); }

    // The element at idx, or nullptr when idx is outside the list.
    template <typename T>
    static T* GetValue(std::vector<T>& list, int idx) {
        if (idx < 0 || idx >= static_cast<int>(list.size())) return nullptr;
        return &list[static_cast<std::size_t>(idx)];
    }
    // Replaces the element at idx; appends when idx is at or past the end (whatever idx
    // is); does nothing for a negative idx.
    template <typename T>
    static void UpdateValue(std::vector<T>& list, int idx, T value) {
        if (idx < 0) return;
        if (idx >= static_cast<int>(list.size()))
            list.push_back(std::move(value));
        else
            list[static_cast<std::size_t>(idx)] = std::move(value);
    }

    template <typename T>
    static T* GetItemData(std::vector<T>& list, int itemId) {
        return GetValue(list, itemId);
    }
    template <typename T>
    static void UpdateItemData(std::vector<T>& list, int itemId, T value) {
        UpdateValue(list, itemId, std::move(value));
    }
    // Change one field of an existing element; nothing when there is none.
    template <typename T>
    static void UpdateItemUnlocked(std::vector<T>& list, int itemId, bool isUnlocked) {
        if (T* item = GetValue(list, itemId)) item->isUnlocked = isUnlocked;
    }
    static void UpdateItemStat(std::vector<UpgradeableItemUserData>& list, int itemId, const std::string& stat);

    UpgradeableItemUserData* GetGunData(int gunId) { return GetItemData(gunStats, gunId); }
    void UpdateGunData(int gunId, UpgradeableItemUserData value) { UpdateItemData(gunStats, gunId, std::move(value)); }
    void UpdateGunUnlocked(int gunId, bool isUnlocked) { UpdateItemUnlocked(gunStats, gunId, isUnlocked); }
    void UpdateGunStat(int gunId, const std::string& stat) { UpdateItemStat(gunStats, gunId, stat); }
    bool IsGunUnlocked(int gunId);

    UpgradeableItemUserData* GetSkillData(int skillId) { return GetItemData(skillStats, skillId); }
    void UpdateSkillData(int skillId, UpgradeableItemUserData value) {
        UpdateItemData(skillStats, skillId, std::move(value));
    }
    void UpdateSkillStat(int skillId, const std::string& stat) { UpdateItemStat(skillStats, skillId, stat); }

    UpgradeableItemUserData* GetShieldData() { return &shieldStat; }
    void UpdateShieldData(UpgradeableItemUserData value) { shieldStat = std::move(value); }

    ItemStateUserData* GetLevelData(int levelId) { return GetItemData(levelStates, levelId); }
    void UpdateLevelData(int levelId, ItemStateUserData value) { UpdateItemData(levelStates, levelId, value); }
    void UpdateLevelUnlocked(int levelId, bool isUnlocked) { UpdateItemUnlocked(levelStates, levelId, isUnlocked); }
    bool IsLevelUnlocked(int levelId);

    QuestUserData* GetQuestData(int questId) { return GetItemData(questStates, questId); }
    void UpdateQuestData(int questId, QuestUserData value) { UpdateItemData(questStates, questId, value); }

    void UpdateChest(int chestId, ChestUserData value) { UpdateValue(chests, chestId, std::move(value)); }

private:
    // The indexes of the unlocked levels, "0,1,2" ("none" when there are none).
    std::string UnlockedLevelList() const;
    static bool Unlock(ItemStateUserData* item);
    void PostCoinChange();
    // LoadData for a document already inspected (looking at a large one costs a read).
    void LoadStored(const engine::Prefs::Stored& stored);
    // A stored chest with a negative price or reward would create coins (or take skills)
    // from nothing when it is opened: such values are read as 0, with an error line.
    void RepairChests();
    // Volumes outside 0 to 1 are clamped into it, with one warning.
    void RepairVolumes();

    // Set when an unreadable document could not be backed up: saving would then destroy
    // the only copy of the player's progress, so this run does not save.
    bool m_keepStoredDocument = false;
    // The last save did not reach the store.
    bool m_saveFailing = false;
};

}  // namespace Corvane::Brasswing
