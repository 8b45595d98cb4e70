/*
 * Keeps a bonus rate and an upgrade price that grow in place, and stores the whole record as JSON
 * text in the save data. The rate gains the same amount at each upgrade, while the price step is
 * multiplied by the level reached. Both are running totals that nothing here recomputes from the
 * level, so a restored record must bring all three back together.
 */
#include "data/PassiveSkillSO.h"

#include "data/UserDataHandler.h"

#include <algorithm>

namespace Corvane::Brasswing {

float PassiveSkillSO::GetBonusValue(float value) const { return bonusRate * value; }

void PassiveSkillSO::Save(int statId) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    saveData->UpdateSkillStat(statId, ToJson());
    saveData->SaveData();
}

void PassiveSkillSO::Load(int statId) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    if (const UpgradeableItemUserData* entry = saveData->GetSkillData(statId))
        RestoreFromSave(entry->stat, *this, fmt::format("record of passive skill {}", statId));
}

void PassiveSkillSO::UpgradeToMax(const Callback& onUpgrade) {
    (void)onUpgrade;
    while (!IsMaxLevel()) UpgradeCore();
}

bool PassiveSkillSO::IsMaxLevel() const { return level >= maxLevel; }

void PassiveSkillSO::UpgradeCore() {
    const int next = std::clamp(level + 1, 0, std::max(maxLevel, 0));
    level = next;
    bonusRate += bonusRateUp;
    // With upgradePriceUp 10, going from level 2 to level 3 adds 30 to the price of the following
    // upgrade.
    upgradePrice += upgradePriceUp * next;
}

std::string PassiveSkillSO::ToJson() const { return engine::JsonRecord::Write(*this); }

std::vector<engine::JsonIssue> PassiveSkillSO::FromJson(std::string_view text) { return ReadKeepingThumb(text, *this); }

}  // namespace Corvane::Brasswing
