#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// The key B buys a unit of the selected gun type through the catalog, as the HUD's buy
// button will; the board places it when the purchase is announced.
class BuyGunKey : public engine::Behaviour {
public:
    void Update() override;

    // Buys one unit of the selected type; false when nothing was bought.
    static bool BuySelectedGun();
};

}  // namespace Corvane::Brasswing
