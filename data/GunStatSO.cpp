/*
 * Grows a gun's stats and prices in place, one level at a time, and keeps the whole record as JSON
 * text in the save data. Each upgrade adds its step to the present values, so the fields are
 * running totals and have to be saved and loaded together with the level. The getters for the
 * current and next step repeat the formulas of UpgradeCore, so a change to one must be made in the
 * other.
 */
#include "data/GunStatSO.h"

#include "data/UserDataHandler.h"
#include "framework/Helper.h"

#include <algorithm>

namespace Corvane::Brasswing {

float GunStatSO::DmgUp() const { return dmgUp * Helper::UpgradeForm(level, damageUpFactor); }
float GunStatSO::FireRateUp() const { return fireRateUp * Helper::UpgradeForm(level, fireRateUpFactor); }
float GunStatSO::CritUp() const { return critRateUp * Helper::UpgradeForm(level, critRateUpFactor); }
float GunStatSO::DmgUpInfo() const { return dmgUp * Helper::UpgradeForm(level + 1, damageUpFactor); }
float GunStatSO::FireRateUpInfo() const { return fireRateUp * Helper::UpgradeForm(level + 1, fireRateUpFactor); }
float GunStatSO::CritUpInfo() const { return critRateUp * Helper::UpgradeForm(level + 1, critRateUpFactor); }

void GunStatSO::InscreaseBuyingPrice() {
    // Level 0 counts as 1, or the price would not move: with buyingPriceUp 5, levels 0 and 1 both
    // add 5 and level 3 adds 15.
    const int steps = level >= 1 ? level : level + 1;
    buyingPrice += buyingPriceUp * steps;
}

void GunStatSO::Save(int statId) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    saveData->UpdateGunStat(statId, ToJson());
    saveData->SaveData();
}

void GunStatSO::Load(int statId) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    if (const UpgradeableItemUserData* entry = saveData->GetGunData(statId))
        RestoreFromSave(entry->stat, *this, fmt::format("record of gun {}", statId));
}

void GunStatSO::UpgradeToMax(const Callback& onUpgrade) {
    while (level < maxLevel) {
        UpgradeCore();
        Call(onUpgrade);
    }
}

bool GunStatSO::IsMaxLevel() const { return level >= maxLevel; }

void GunStatSO::UpgradeCore() {
    // The inner max keeps the upper bound at 0 or more when maxLevel is negative; std::clamp has
    // undefined behaviour if its upper bound is below the lower one.
    const int next = std::clamp(level + 1, 0, std::max(maxLevel, 0));
    buyingPrice += buyingPriceUp * next;
    upgradePrice += upgradePriceUp * next;
    critRate += critRateUp * Helper::UpgradeForm(next, critRateUpFactor);
    damage += dmgUp * Helper::UpgradeForm(next, damageUpFactor);
    // fireRate is the time between shots, so a step is subtracted. Near minFireRate the real gain
    // can be smaller than the step FireRateUpInfo reports, which knows nothing of this floor.
    fireRate = fireRate - fireRateUp * Helper::UpgradeForm(next, fireRateUpFactor);
    if (fireRate < minFireRate) fireRate = minFireRate;
    level = next;
}

std::string GunStatSO::ToJson() const { return engine::JsonRecord::Write(*this); }

std::vector<engine::JsonIssue> GunStatSO::FromJson(std::string_view text) { return ReadKeepingThumb(text, *this); }

}  // namespace Corvane::Brasswing
