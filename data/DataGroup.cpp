/*
 * Runs the player's economy between the authored catalogs, held here as shared pointers, and the
 * save data singleton, which holds coins and progress. UseCatalog must come first, because the
 * start-up creates records only for the catalogs it finds; Initialize then loads the save, fills
 * its gaps, applies settings, and grants the first-run gifts. The purchase methods share one path:
 * check the preconditions, take the coins, change the item, run the success callback, and post an
 * event for listeners. Records are tied to catalog entries by list index, so reordering a catalog
 * would attach saved progress to the wrong entry.
 */
#include "data/DataGroup.h"

#include "data/Pref.h"
#include "data/StatFormula.h"
#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

#include <algorithm>
#include <limits>

namespace Corvane::Brasswing {

namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// A playtest build starts rich so that every shop can be tried at once.
constexpr int kTestingStartingCoin = 1'000'000;
// What the first chest of every new player holds.
constexpr int kFirstChestCoins = 500;

// Calling an empty std::function throws std::bad_function_call, so this test is what makes the
// callbacks optional.
void Call(const DataGroup::Callback& callback) {
    if (callback) callback();
}

}  // namespace

// Replaces the catalogs only; no save records are created here. A catalog set after Initialize has
// run gets its missing records only if the matching initialize method is called again.
void DataGroup::UseCatalog(const CatalogAssets& assets) {
    gameConfig = assets.gameConfig;
    gunShopData = assets.gunShop;
    skillShopData = assets.skillShop;
    levelManagerData = assets.levelManager;
    questData = assets.questGroup;
}

void DataGroup::Start() {
    // A duplicate catalog removes itself at the end of the frame; it must not run the
    // start-up a second time before that.
    if (Ins() == this) Initialize();
}

// The order matters. LoadLocal comes first because the steps after it create only what the loaded
// save lacks, and skill records exist before RestorePassiveSkills loads each skill. The grant
// comes last before SaveData, so one write holds both the new records and the gifts.
void DataGroup::Initialize() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    // Returning here also leaves m_settingsApplied false, so an ads controller or audio installed
    // later is not sent any settings.
    if (saveData == nullptr) {
        engine::Log::Warning("[DataGroup] No save data: progress will not be kept");
        return;
    }
    saveData->LoadLocal();
    LevelDataInitialize();
    GunDataInitialize();
    SkillDataInitialize();
    RestorePassiveSkills();
    QuestDataInitialize();
    ApplySettings();
    const bool granted = GrantFirstRun();
    saveData->SaveData();
    // Only now that the document holds the first-run gifts: a start cut short before this
    // point runs as a first start again instead of leaving a player without coins.
    if (granted) Pref::SetIsFirstTime(false);
}

// Gives each level without a record a new one, unlocked for level 0 or, in testing mode, for all
// of them. Existing records are skipped, so switching testing mode on later does not unlock levels
// that the save already knows.
void DataGroup::LevelDataInitialize() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || !levelManagerData) return;
    const bool unlockAll = gameConfig && gameConfig->testingModeEnable;
    for (int id = 0; id < LevelCount(); ++id) {
        if (saveData->GetLevelData(id) != nullptr) continue;
        ItemStateUserData level;
        level.isUnlocked = id == 0 || unlockAll;
        saveData->UpdateLevelData(id, level);
    }
}

void DataGroup::GunDataInitialize() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || !gunShopData) return;
    const bool unlockAll = gameConfig && gameConfig->testingModeEnable;
    for (std::size_t index = 0; index < gunShopData->gunStats.size(); ++index) {
        const int id = static_cast<int>(index);
        // An empty catalog slot gets no record but still uses up its index, so the guns after it
        // keep their ids.
        if (!gunShopData->gunStats[index] || saveData->GetGunData(id) != nullptr) continue;
        UpgradeableItemUserData gun;
        gun.isUnlocked = id == 0 || unlockAll;
        saveData->UpdateGunData(id, std::move(gun));
    }
}

// Follows the same rule as the guns: the id is the slot index, empty slots are skipped, and a
// record already in the save is left as it is.
void DataGroup::SkillDataInitialize() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || !skillShopData) return;
    const bool unlockAll = gameConfig && gameConfig->testingModeEnable;
    for (std::size_t index = 0; index < skillShopData->skillStats.size(); ++index) {
        const int id = static_cast<int>(index);
        if (!skillShopData->skillStats[index] || saveData->GetSkillData(id) != nullptr) continue;
        UpgradeableItemUserData skill;
        skill.isUnlocked = id == 0 || unlockAll;
        saveData->UpdateSkillData(id, std::move(skill));
    }
}

// A save shorter than the quest list (quests added since) gains fresh records. A longer one
// (a save from a build with more quests) keeps its extra records untouched: no quest reads
// them, and a later build that has those quests again finds their progress.
void DataGroup::QuestDataInitialize() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || !questData) return;
    for (std::size_t index = 0; index < questData->quests.size(); ++index) {
        const int id = static_cast<int>(index);
        if (!questData->quests[index]) continue;
        // The id is set on every start, even when the save already has a record, because
        // ClaimAQuest compares it with the id it is given.
        questData->quests[index]->SetId(id);
        QuestUserData* progress = saveData->GetQuestData(id);
        if (progress == nullptr) {
            saveData->UpdateQuestData(id, QuestUserData{});
        } else if (progress->amount < 0) {
            engine::Log::Error("Saved progress of quest {} is negative ({}); it counts from 0", id, progress->amount);
            // UpdateQuests relies on counts that are not negative: its overflow test subtracts the
            // count from the int maximum, which would itself overflow for a negative count.
            progress->amount = 0;
        }
    }
    if (saveData->questStates.size() > questData->quests.size())
        engine::Log::Warning("The save has {} quest records for {} quests; the extra ones are kept unused",
                             saveData->questStates.size(), questData->quests.size());
}

// Every silent refusal comes before SpendCoins, since nothing here gives coins back. The price is
// worked out before InscreaseBuyingPrice, so this unit is charged at the current price and the
// raise affects the next one. Listeners to BUY_GUN run last, when the payment and the new price
// are already in place.
void DataGroup::BuyGun(int gunId, GunStatSO* gunDataSO, const Callback& buyingSuccess, const Callback& buyingFailed) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || gunDataSO == nullptr) return;
    if (!HasFreeBoardSlot(gunId)) return;
    if (!saveData->IsGunUnlocked(gunId)) return;
    const int price = GetRealGunPrice(gunDataSO->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE);
    if (!saveData->SpendCoins(price)) {
        Call(buyingFailed);
        return;
    }
    gunDataSO->InscreaseBuyingPrice();
    gunDataSO->Save(gunId);
    Call(buyingSuccess);
    ActionManagerExtension::PostActionEvent(this, GameplayAction::BUY_GUN, gunId);
}

// The bonus is an amount in coins, not a percentage, because the original price is passed in as
// the value it applies to. For a price of 250 and a bonus of 50 the result is 200. Without a skill
// catalog the bonus is 0 and the price stays unchanged.
int DataGroup::GetRealGunPrice(int originalPrice, PassiveSkillType affectedType) const {
    const float reduction = GetSkillBonus(affectedType, static_cast<float>(originalPrice));
    return originalPrice - StatFormula::RoundHalfToEven(reduction);
}

float DataGroup::GetSkillBonus(PassiveSkillType type, float value) const {
    return skillShopData ? skillShopData->GetSkillBonus(type, value) : 0.0f;
}

void DataGroup::UpgradeGun(int gunId, GunStatSO* gunDataSO, const Callback& upgradeSuccess,
                           const Callback& upgradeFailed) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || gunDataSO == nullptr) return;
    // A gun at its maximum level is turned away before any coins are taken, and neither callback
    // runs.
    if (!saveData->IsGunUnlocked(gunId) || gunDataSO->IsMaxLevel()) return;
    const int price = GetRealGunPrice(gunDataSO->upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE);
    if (!saveData->SpendCoins(price)) {
        Call(upgradeFailed);
        return;
    }
    saveData->SaveData();
    // The callback captures this call's parameters by reference, so it is valid only until
    // UpgradeGun returns; Upgrade must not keep it for later.
    gunDataSO->Upgrade(
        gunId,
        [&] {
            Call(upgradeSuccess);
            ActionManagerExtension::PostActionEvent(this, GameplayAction::UPGRADE_GUN, gunId);
        },
        nullptr);
}

void DataGroup::UpgradeSkill(int id, PassiveSkillSO* skillDataSO, const Callback& upgradeSuccess,
                             const Callback& upgradeFailed) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || skillDataSO == nullptr || skillDataSO->IsMaxLevel()) return;
    // Without its save record the bought level could not be kept.
    if (saveData->GetSkillData(id) == nullptr) return;
    if (!saveData->SpendCoins(skillDataSO->upgradePrice)) {
        Call(upgradeFailed);
        return;
    }
    saveData->SaveData();
    // As in UpgradeGun, the callback holds references to the parameters and must run before this
    // call ends. SKILL_BOOSTER_UPDATE is posted before UPGRADE_SKILL, so its listeners react
    // first.
    skillDataSO->Upgrade(
        id,
        [&] {
            Call(upgradeSuccess);
            ActionManagerExtension::PostActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE);
            ActionManagerExtension::PostActionEvent(this, GameplayAction::UPGRADE_SKILL);
        },
        nullptr);
}

void DataGroup::SelectLevel(const ItemStateUserData* levelItem, int itemId, const Callback& onSuccess) {
    (void)levelItem;
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr || !saveData->IsLevelUnlocked(itemId)) return;
    saveData->SelectLevel(itemId);
    saveData->SaveData();
    Call(onSuccess);
}

void DataGroup::BuyBooster(IBuyableBooster* boosterCtr, const Callback& buyingSuccess, const Callback& buyingFailed) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    // HasBoosterStat is asked before BoosterPrice, so a booster without a stat is neither priced
    // nor charged.
    if (saveData == nullptr || boosterCtr == nullptr || !boosterCtr->HasBoosterStat()) return;
    if (!saveData->SpendCoins(boosterCtr->BoosterPrice())) {
        Call(buyingFailed);
        return;
    }
    // Runs after the payment and before SaveData, so the save is written once the booster has been
    // started.
    boosterCtr->SetTimeAction();
    saveData->SaveData();
    Call(buyingSuccess);
    ActionManagerExtension::PostActionEvent(this, GameplayAction::BUY_BOOSTER);
}

void DataGroup::AddFirstChest() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    ChestUserData chest;
    chest.openPrice = 0;
    chest.coinsBonus = kFirstChestCoins;
    chest.skillBonusList.push_back({SkillCollectedType::RainOfMissile, 1});
    chest.skillBonusList.push_back({SkillCollectedType::FreezeAllEnemy, 1});
    // The current chest count is used as the index, which is one past the last chest: with two
    // chests waiting, the new one goes to index 2. Each call adds another chest, so GrantFirstRun
    // has to guard against repeats.
    saveData->UpdateChest(static_cast<int>(saveData->chests.size()), std::move(chest));
}

int DataGroup::LevelBonus() const { return gameConfig ? gameConfig->LevelBonus() : 0; }

std::string DataGroup::CurWaveTemplate() {
    const int count = LevelCount();
    // Besides having no template to return, an empty list would give std::clamp an upper bound of
    // -1 below its lower bound of 0, which is undefined behaviour.
    if (count == 0) return "";
    UserDataHandler* saveData = UserDataHandler::Ins();
    // With 10 levels, a current id of 10 becomes 9. Ask IsMaxGameLevel before this call if the
    // answer matters, because storing 9 turns its result from true to false.
    const int levelId = std::clamp(saveData != nullptr ? saveData->curLevelId : 0, 0, count - 1);
    if (saveData != nullptr) saveData->SelectLevel(levelId);
    return levelManagerData->waveControllers[static_cast<std::size_t>(levelId)];
}

bool DataGroup::IsMaxGameLevel() const {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    // Valid ids end at LevelCount() - 1, so with 10 levels only an id of 10 or more counts as
    // finished. With no levels loaded, an id of 0 already gives true.
    return saveData != nullptr && saveData->curLevelId >= LevelCount();
}

int DataGroup::QuestClaimableCounting() const {
    if (!questData) return 0;
    int claimable = 0;
    for (std::size_t index = 0; index < questData->quests.size(); ++index) {
        const auto& quest = questData->quests[index];
        const int id = static_cast<int>(index);
        if (quest && quest->IsCompleted(id) && !quest->IsClaimed(id)) ++claimable;
    }
    return claimable;
}

// Changes the records in place and does not save, so the new counts are kept only once something
// later calls SaveData. One event is posted for the whole update, not one per quest.
void DataGroup::UpdateQuests(QuestType type, int amount, bool incremental) {
    const std::vector<int> ids = GetQuestIds(type);
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (ids.empty() || saveData == nullptr) return;
    // Counters count what the player did; nothing the player does takes a count back.
    if (amount < 0) {
        engine::Log::Warning("[DataGroup] Quest update of {} refused: a counter never goes down", amount);
        return;
    }
    for (const int id : ids) {
        QuestUserData* progress = saveData->GetQuestData(id);
        if (progress == nullptr) continue;
        // Compares with the room left instead of adding first, since signed overflow is undefined.
        // At a count of 2147483600 the room is 47, so adding 100 stores 2147483647. The other
        // branch only raises the count: 7 stays 7 when the amount is 5.
        if (incremental)  // a lifetime counter stops at the largest count rather than wrap
            progress->amount = amount > std::numeric_limits<int>::max() - progress->amount
                                   ? std::numeric_limits<int>::max()
                                   : progress->amount + amount;
        else
            progress->amount = std::max(progress->amount, amount);
    }
    ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_QUEST);
}

// The ids are slot indexes in ascending order. If slots 0 and 2 match and slot 1 is empty, the
// result is 0 and 2.
std::vector<int> DataGroup::GetQuestIds(QuestType type) const {
    std::vector<int> ids;
    if (!questData) return ids;
    for (std::size_t index = 0; index < questData->quests.size(); ++index) {
        const auto& quest = questData->quests[index];
        if (quest && quest->type == type) ids.push_back(static_cast<int>(index));
    }
    return ids;
}

void DataGroup::ClaimAQuest(const Quest* quest, int id, const Callback& claimSuccess) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (quest == nullptr || saveData == nullptr) return;
    // The quest's own record only: another quest's progress must not pay this bonus.
    if (quest->Id() != id) {
        engine::Log::Warning("[DataGroup] Quest {} cannot be claimed with the progress of quest {}", quest->Id(), id);
        return;
    }
    QuestUserData* progress = saveData->GetQuestData(id);
    // An unfinished or already claimed quest returns silently, so a repeated claim pays nothing.
    if (progress == nullptr || !quest->IsCompleted(id) || quest->IsClaimed(id)) return;
    // The claimed mark and the coins are both set before the single SaveData, so the same write
    // carries them together.
    progress->isClaimed = true;
    saveData->CreditCoins(quest->bonus);
    saveData->SaveData();
    Call(claimSuccess);
    ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_QUEST);
}

// Bought bonuses (cheaper prices, stronger hits, more coins) apply from the first frame,
// not only once the skill shop has been opened.
void DataGroup::RestorePassiveSkills() {
    if (!skillShopData) return;
    for (std::size_t index = 0; index < skillShopData->skillStats.size(); ++index) {
        if (const auto& skill = skillShopData->skillStats[index]) skill->Load(static_cast<int>(index));
    }
}

void DataGroup::ApplySettings() {
    // From here on the Install methods pass the saved values on at once. A controller installed
    // earlier gets them from the calls below instead.
    m_settingsApplied = true;
    if (m_ads)
        ApplyAdsSetting();
    else  // no ads controller means no ads are shown, so there is nothing to remove yet
        engine::Log::Info("[DataGroup] No ads controller installed; the ads-removed flag waits for one");
    if (m_audio)
        ApplyAudioSettings();
    else
        engine::Log::Info("[DataGroup] No audio installed; the saved music and sound volumes wait for one");
}

void DataGroup::ApplyAdsSetting() {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    IAdsSettings* ads = m_ads.Get();
    if (saveData != nullptr && ads != nullptr) ads->SetIsNoAds(saveData->setting.isNoAds);
}

void DataGroup::ApplyAudioSettings() {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    IAudioSettings* audio = m_audio.Get();
    if (saveData == nullptr || audio == nullptr) return;
    audio->SetMusicVolume(saveData->setting.musicVol);
    audio->SetSoundVolume(saveData->setting.soundVol);
}

// A player whose first start was cut short after earning coins keeps the flag set, and
// the grant is tried again at the next start.
bool DataGroup::GrantFirstRun() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (!Pref::IsFirstTime() || saveData->coin > 0) return false;
    const bool testing = gameConfig && gameConfig->testingModeEnable;
    saveData->CreditCoins(testing ? kTestingStartingCoin : (gameConfig ? gameConfig->startingCoin : 0));
    AddFirstChest();
    return true;
}

bool DataGroup::HasFreeBoardSlot(int gunId) const {
    const IBoardSpace* board = m_board.Get();
    if (board == nullptr) {
        engine::Log::Warning("[DataGroup] Gun {} not bought: no board is installed, so there is no free slot", gunId);
        return false;
    }
    return !board->IsAllNodeFull();
}

int DataGroup::LevelCount() const {
    return levelManagerData ? static_cast<int>(levelManagerData->waveControllers.size()) : 0;
}

}  // namespace Corvane::Brasswing
