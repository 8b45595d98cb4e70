/*
 * Turns a press of B into a purchase of one unit of the gun type selected in the save, and gives
 * up quietly when that type has no entry in the shop.
 */
#include "scenes/BuyGunKey.h"

#include "data/DataGroup.h"
#include "data/GunShopSO.h"
#include "data/UserDataHandler.h"
#include "engine/input/Input.h"

namespace Corvane::Brasswing {

void BuyGunKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) BuySelectedGun();
}

bool BuyGunKey::BuySelectedGun() {
    DataGroup* catalog = DataGroup::Ins();
    const UserDataHandler* save = UserDataHandler::Ins();
    if (catalog == nullptr || save == nullptr || !catalog->gunShopData) return false;
    const auto& stats = catalog->gunShopData->gunStats;
    const int type = save->gunSelectedIndex;
    if (type < 0 || type >= static_cast<int>(stats.size()) || !stats[static_cast<std::size_t>(type)]) return false;
    bool bought = false;
    // The callback writes to a local, so a purchase counts only if BuyGun reports it before
    // returning.
    catalog->BuyGun(
        type, stats[static_cast<std::size_t>(type)].get(), [&bought] { bought = true; }, nullptr);
    return bought;
}

}  // namespace Corvane::Brasswing
