#pragma once

#include "data/PassiveSkillSO.h"
#include "engine/core/Ref.h"
#include "ui/TabContent.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Corvane::Brasswing {

class ShopLayouts;

// The passive-skill shop tab: one row per passive skill with an upgrade button, rebuilt
// from the catalog (levels read fresh from the save) whenever it loads and after every
// upgrade.
class SkillShopTab final : public TabContent {
public:
    // Where the rows go and what they are made from.
    void Configure(engine::Transform* gridRoot, std::shared_ptr<const ShopLayouts> layouts);

    void LoadContent() override;
    void UpdateUI();
    void UpgradeBtnEvent(int id, const std::shared_ptr<PassiveSkillSO>& record);

private:
    engine::Ref<engine::Transform> m_gridRoot;
    std::shared_ptr<const ShopLayouts> m_layouts;
    std::vector<std::shared_ptr<PassiveSkillSO>> m_skillStats;
};

}  // namespace Corvane::Brasswing
