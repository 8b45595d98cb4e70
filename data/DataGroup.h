#pragma once

#include "data/CatalogAssets.h"
#include "data/GameConfigSO.h"
#include "data/GunShopSO.h"
#include "data/IAdsSettings.h"
#include "data/IAudioSettings.h"
#include "data/IBoardSpace.h"
#include "data/IBuyableBooster.h"
#include "data/ItemStateUserData.h"
#include "data/LevelManagerSO.h"
#include "data/PassiveSkillType.h"
#include "data/QuestGroupSO.h"
#include "data/SkillShopSO.h"
#include "framework/Installed.h"
#include "framework/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing {

// The catalog singleton of the data scene: holds the authored catalogs and performs every
// coin transaction of the shops. At start-up it loads the save data and gives it one
// record per gun, skill, level and quest, plus the first-run coins and chest.
//
// Operations that can fail for lack of coins take a success and a failure callback (both
// optional); a missing precondition (locked gun, full board, maximum level) returns without
// calling either. Events are posted after the success callback has run. Coins move only
// through the save data's progress door.
//
// The pieces of higher layers the catalog calls are installed by the scene that owns them
// (InstallBoard, InstallAds, InstallAudio). Without a board there is no free slot, so every
// unit purchase is refused (and logged); an ads controller or an audio installed after the
// start-up gets the saved flag or volumes at once, and a start-up without them logs that.
class DataGroup : public Singleton<DataGroup> {
public:
    using Callback = std::function<void()>;

    std::shared_ptr<GameConfigSO> gameConfig;
    std::shared_ptr<GunShopSO> gunShopData;
    std::shared_ptr<SkillShopSO> skillShopData;
    std::shared_ptr<LevelManagerSO> levelManagerData;
    std::shared_ptr<QuestGroupSO> questData;

    // An implementation that is an engine object counts as removed once it is destroyed
    // (the board goes with the gameplay scene); InstallBoard<IBoardSpace>(nullptr) and the
    // like remove one.
    template <typename Board>
    void InstallBoard(Board* board) {
        m_board.Install(board);
    }
    template <typename Ads>
    void InstallAds(Ads* ads) {
        m_ads.Install(ads);
        if (m_settingsApplied) ApplyAdsSetting();
    }
    template <typename Audio>
    void InstallAudio(Audio* audio) {
        m_audio.Install(audio);
        if (m_settingsApplied) ApplyAudioSettings();
    }

    // Takes the catalogs of the loaded assets (the data scene does this when it is built).
    void UseCatalog(const CatalogAssets& assets);

    void Start() override;

    // The start-up, once per process: load the save data, create missing records, restore
    // the passive skills, apply the settings, grant the first-run coins and chest, save.
    void Initialize();
    void LevelDataInitialize();
    void GunDataInitialize();
    void SkillDataInitialize();
    void QuestDataInitialize();

    // Buys one unit; the board places it on BUY_GUN.
    void BuyGun(int gunId, GunStatSO* gunDataSO, const Callback& buyingSuccess, const Callback& buyingFailed);
    // The price after the passive-skill reduction of that type.
    int GetRealGunPrice(int originalPrice, PassiveSkillType affectedType) const;
    float GetSkillBonus(PassiveSkillType type, float value) const;
    void UpgradeGun(int gunId, GunStatSO* gunDataSO, const Callback& upgradeSuccess, const Callback& upgradeFailed);
    void UpgradeSkill(int id, PassiveSkillSO* skillDataSO, const Callback& upgradeSuccess,
                      const Callback& upgradeFailed);
    // Chooses the level to play; a locked level changes nothing. levelItem is not used.
    void SelectLevel(const ItemStateUserData* levelItem, int itemId, const Callback& onSuccess);
    void BuyBooster(IBuyableBooster* boosterCtr, const Callback& buyingSuccess, const Callback& buyingFailed);
    // Queues the chest every new player starts with; the caller saves.
    void AddFirstChest();

    int LevelBonus() const;
    // The current level's wave-controller template; the current level id is first clamped
    // into the level list (and stored so).
    std::string CurWaveTemplate();
    // True once the last level has been completed.
    bool IsMaxGameLevel() const;

    // Quests that are completed and not yet claimed.
    int QuestClaimableCounting() const;
    // Advances every quest of the type (incremental) or raises its counter to amount.
    void UpdateQuests(QuestType type, int amount, bool incremental);
    std::vector<int> GetQuestIds(QuestType type) const;
    void ClaimAQuest(const Quest* quest, int id, const Callback& claimSuccess);

private:
    void RestorePassiveSkills();
    void ApplySettings();
    void ApplyAdsSetting();
    void ApplyAudioSettings();
    // True when the first-run coins and chest were given; the caller saves, then clears the
    // first-run flag.
    bool GrantFirstRun();
    int LevelCount() const;
    bool HasFreeBoardSlot(int gunId) const;

    Installed<IBoardSpace> m_board;
    Installed<IAdsSettings> m_ads;
    Installed<IAudioSettings> m_audio;
    bool m_settingsApplied = false;
};

}  // namespace Corvane::Brasswing
