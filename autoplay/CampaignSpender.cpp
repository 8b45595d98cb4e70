/*
 * Spends greedily before a level: each round Cheapest scans the shield, the guns and the skills
 * for the lowest price, Reserve works out the coins to keep, and SpendBeforeLevel buys or stops.
 * Both are worked out again after every purchase, so a price or a reduction changed by one upgrade
 * counts in the next round.
 */
#include "autoplay/CampaignSpender.h"

#include "combat/Shield.h"
#include "data/DataGroup.h"
#include "data/GunShopSO.h"
#include "data/SkillShopSO.h"
#include "data/UserDataHandler.h"

#include <limits>

namespace Corvane::Brasswing {

// The best offer so far. For a gun or a skill, id is its index in gunStats or skillStats, which
// SpendBeforeLevel uses to find it again; for the shield it carries no meaning.
struct CampaignSpender::Choice {
    enum class Kind { None, Shield, Gun, Skill } kind = Kind::None;
    int id = -1;
    int price = std::numeric_limits<int>::max();

    // Keeps the lower price and refuses negative ones. A tie keeps the earlier offer: after 300,
    // 200 and 200 the second stands, so the order of the scan in Cheapest favours the shield, then
    // guns, then skills.
    void Offer(Kind offered, int offeredId, int offeredPrice) {
        if (offeredPrice < 0 || offeredPrice >= price) return;
        kind = offered;
        id = offeredId;
        price = offeredPrice;
    }
};

// Returns Kind::None when the save or catalog is missing, or when nothing can be upgraded. A null
// shield only leaves the shield out of the comparison.
CampaignSpender::Choice CampaignSpender::Cheapest(Shield* shield) {
    Choice choice;
    DataGroup* catalog = DataGroup::Ins();
    UserDataHandler* save = UserDataHandler::Ins();
    if (catalog == nullptr || save == nullptr) return choice;
    if (shield != nullptr && shield->ShieldStat() != nullptr && !shield->ShieldStat()->IsMaxLevel())
        choice.Offer(Choice::Kind::Shield, 0, shield->UpgradePrice());
    if (catalog->gunShopData) {
        const auto& guns = catalog->gunShopData->gunStats;
        for (int id = 0; id < static_cast<int>(guns.size()); ++id) {
            const GunStatSO* gun = guns[static_cast<std::size_t>(id)].get();
            if (gun == nullptr || gun->IsMaxLevel() || !save->IsGunUnlocked(id)) continue;
            // Guns compete at their price after the passive reduction, while skills are offered at
            // their plain upgradePrice.
            choice.Offer(Choice::Kind::Gun, id,
                         catalog->GetRealGunPrice(gun->upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE));
        }
    }
    if (catalog->skillShopData) {
        const auto& skills = catalog->skillShopData->skillStats;
        for (int id = 0; id < static_cast<int>(skills.size()); ++id) {
            const PassiveSkillSO* skill = skills[static_cast<std::size_t>(id)].get();
            if (skill == nullptr || skill->IsMaxLevel()) continue;
            choice.Offer(Choice::Kind::Skill, id, skill->upgradePrice);
        }
    }
    return choice;
}

// The selected gun's reduced buying price times kUnitsKept: at a price of 50, 600 coins are kept.
// With no valid selection nothing is held back.
int CampaignSpender::Reserve() {
    const DataGroup* catalog = DataGroup::Ins();
    const UserDataHandler* save = UserDataHandler::Ins();
    if (catalog == nullptr || save == nullptr || !catalog->gunShopData) return 0;
    const auto& guns = catalog->gunShopData->gunStats;
    const int type = save->gunSelectedIndex;
    if (type < 0 || type >= static_cast<int>(guns.size()) || guns[static_cast<std::size_t>(type)] == nullptr) return 0;
    const int price = catalog->GetRealGunPrice(guns[static_cast<std::size_t>(type)]->buyingPrice,
                                               PassiveSkillType::REDUCE_BUYING_PRICE);
    return price * kUnitsKept;
}

CampaignSpender::Spent CampaignSpender::SpendBeforeLevel(Shield* shield) {
    Spent spent;
    DataGroup* catalog = DataGroup::Ins();
    UserDataHandler* save = UserDataHandler::Ins();
    if (catalog == nullptr || save == nullptr) return spent;
    for (;;) {
        const Choice choice = Cheapest(shield);
        // The reserve itself may be reached but not broken: with 1000 coins and 600 to keep, an
        // upgrade at 400 is taken and one at 401 ends the loop. Since this is the cheapest offer,
        // no dearer one could fit either.
        if (choice.kind == Choice::Kind::None || save->coin - choice.price < Reserve()) break;
        const int before = save->coin;
        switch (choice.kind) {
            case Choice::Kind::Shield:
                // Needs no null test, because Cheapest offers Kind::Shield only for a shield that
                // exists. The shop pointers used below are covered in the same way.
                shield->Upgrade(nullptr, nullptr);
                break;
            case Choice::Kind::Gun:
                catalog->UpgradeGun(choice.id,
                                    catalog->gunShopData->gunStats[static_cast<std::size_t>(choice.id)].get(), nullptr,
                                    nullptr);
                break;
            case Choice::Kind::Skill:
                catalog->UpgradeSkill(choice.id,
                                      catalog->skillShopData->skillStats[static_cast<std::size_t>(choice.id)].get(),
                                      nullptr, nullptr);
                break;
            case Choice::Kind::None:
                break;
        }
        // An upgrade that took nothing would be offered again for ever.
        if (save->coin >= before) break;
        // Adds what actually left the purse, not the price that was quoted.
        spent.coins += before - save->coin;
        ++spent.upgrades;
    }
    return spent;
}

}  // namespace Corvane::Brasswing
