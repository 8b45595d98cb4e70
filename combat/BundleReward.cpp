/*
 * Draws the contents of one chest from the reward stat and hands it to the save data. GetReward
 * draws the coins first, then asks DrawSkillTypeNotChosen for one type per skill entry. The
 * tracking list they share is cleared for each chest, so types are kept apart only within it.
 */
#include "combat/BundleReward.h"

#include "data/ChestUserData.h"
#include "data/DataGroup.h"
#include "data/GameConfigSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/Random.h"
#include "framework/Helper.h"

#include <algorithm>

namespace Corvane::Brasswing {

void BundleReward::GetReward(int bonusMultier) {
    UserDataHandler* save = UserDataHandler::Ins();
    if (m_rewardStat == nullptr || save == nullptr) return;
    m_skillTypesTracking.clear();
    const int coins = engine::Random::Range(m_rewardStat->minCoinBonus, m_rewardStat->maxCoinBonus);
    // More entries than there are types could only repeat. The clamped number is written back to
    // the stat, so other holders of that stat see it too.
    m_rewardStat->numberSkillBonus =
        std::clamp(m_rewardStat->numberSkillBonus, 0, Helper::GetEnumCounting<SkillCollectedType>());

    const DataGroup* catalog = DataGroup::Ins();
    const int openChestPrice = catalog != nullptr && catalog->gameConfig ? catalog->gameConfig->openChestPrice : 0;
    ChestUserData chest;
    // A base price of 100 gives 100 at level id 0 and 300 at level id 2; without a catalog or
    // config the price is 0.
    chest.openPrice = openChestPrice * (save->curLevelId + 1);
    chest.coinsBonus = bonusMultier * coins;
    for (int entry = 0; entry < m_rewardStat->numberSkillBonus; ++entry) {
        const SkillCollectedType type = DrawSkillTypeNotChosen();
        const int amount = engine::Random::Range(m_rewardStat->minSkillBonus, m_rewardStat->maxSkillBonus);
        chest.skillBonusList.push_back({type, amount});
    }
    save->UpdateChest(static_cast<int>(save->chests.size()), std::move(chest));
}

SkillCollectedType BundleReward::DrawSkillTypeNotChosen() {
    const auto chosen = [this](SkillCollectedType type) {
        return std::find(m_skillTypesTracking.begin(), m_skillTypesTracking.end(), type) != m_skillTypesTracking.end();
    };
    SkillCollectedType type = Helper::GetRandomEnum<SkillCollectedType>();
    // The bound ends the loop even if the draws keep repeating.
    for (int redraw = 0; redraw < kMaxRedraws && chosen(type); ++redraw)
        type = Helper::GetRandomEnum<SkillCollectedType>();
    m_skillTypesTracking.push_back(type);
    return type;
}

}  // namespace Corvane::Brasswing
