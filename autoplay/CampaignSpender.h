#pragma once

namespace Corvane::Brasswing {

class Shield;

// What a careful player does with the coins a level left, before playing the next one: it
// keeps enough to buy a few units in the level, then takes the cheapest upgrade among the
// shield, the unlocked guns and the passive skills, one at a time, until the cheapest no
// longer fits. Everything goes through the catalog's and the shield's own upgrade paths.
class CampaignSpender {
public:
    // Units the coins kept must still buy at the selected type's price.
    static constexpr int kUnitsKept = 12;

    struct Spent {
        int coins = 0;
        int upgrades = 0;
    };
    static Spent SpendBeforeLevel(Shield* shield);

private:
    struct Choice;
    static Choice Cheapest(Shield* shield);
    static int Reserve();
};

}  // namespace Corvane::Brasswing
