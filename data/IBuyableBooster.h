#pragma once

namespace Corvane::Brasswing {

// What the catalog needs from a timed booster to sell it; the booster controller
// implements it.
class IBuyableBooster {
public:
    virtual ~IBuyableBooster() = default;

    // False while the booster has no authored booster record.
    virtual bool HasBoosterStat() const = 0;
    // Coins the booster costs.
    virtual int BoosterPrice() const = 0;
    // Starts the booster's timed action at the moment of purchase.
    virtual void SetTimeAction() = 0;
};

}  // namespace Corvane::Brasswing
