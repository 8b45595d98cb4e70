#pragma once

#include "data/GunStatSO.h"
#include "engine/core/Ref.h"
#include "ui/TabContent.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Corvane::Brasswing {

class ShopLayouts;

// The gun shop tab: one row per gun type with buy and upgrade buttons, rebuilt from the
// catalog (levels read fresh from the save) whenever it loads and after every purchase.
class GunShopTab final : public TabContent {
public:
    // Where the rows go and what they are made from.
    void Configure(engine::Transform* gridRoot, std::shared_ptr<const ShopLayouts> layouts);

    void LoadContent() override;
    void UpdateUI();
    void BuyGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record);
    void UpgradeGunBtnEvent(int gunId, const std::shared_ptr<GunStatSO>& record);

private:
    void ShowOutOfCoinDialog();

    engine::Ref<engine::Transform> m_gridRoot;
    std::shared_ptr<const ShopLayouts> m_layouts;
    std::vector<std::shared_ptr<GunStatSO>> m_gunStats;
};

}  // namespace Corvane::Brasswing
