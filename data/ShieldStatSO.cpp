/*
 * Keeps the shield's durability and its upgrade and repair prices, which grow in place and are
 * stored as one JSON text in the save data. There is a single shield record, so saving and loading
 * take no id. Upgrades and repairs raise separate prices, and neither one touches the other's.
 */
#include "data/ShieldStatSO.h"

#include "data/UserDataHandler.h"
#include "framework/Helper.h"

#include <utility>

namespace Corvane::Brasswing {

float ShieldStatSO::DurabilityUp() const { return durabilityUp * Helper::UpgradeForm(level, durabilityUpFactor); }

float ShieldStatSO::DurabilityUpInfo() const {
    return durabilityUp * Helper::UpgradeForm(level + 1, durabilityUpFactor);
}

// Only the price of the next repair changes here: with repairPriceUp 5, a repair at level 2 adds
// 10 and one at level 0 adds nothing.
void ShieldStatSO::Repair() { repairPrice += repairPriceUp * level; }

void ShieldStatSO::Save() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    UpgradeableItemUserData entry;
    entry.stat = ToJson();
    saveData->UpdateShieldData(std::move(entry));
    saveData->SaveData();
}

void ShieldStatSO::Load() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    RestoreFromSave(saveData->GetShieldData()->stat, *this, "shield record");
}

void ShieldStatSO::UpgradeToMax(const Callback& onUpgrade) {
    while (!IsMaxLevel()) {
        UpgradeCore();
        Call(onUpgrade);
    }
}

bool ShieldStatSO::IsMaxLevel() const { return level >= maxLevel; }

void ShieldStatSO::UpgradeCore() {
    // The steps use the level being left: with upgradePriceUp 10, going from level 0 to 1 adds 0
    // to the price and going from 1 to 2 adds 10.
    const int before = level;
    upgradePrice += upgradePriceUp * before;
    durability += durabilityUp * Helper::UpgradeForm(before, durabilityUpFactor);
    level = before + 1;
}

std::string ShieldStatSO::ToJson() const { return engine::JsonRecord::Write(*this); }

std::vector<engine::JsonIssue> ShieldStatSO::FromJson(std::string_view text) { return ReadKeepingThumb(text, *this); }

}  // namespace Corvane::Brasswing
