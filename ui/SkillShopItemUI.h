#pragma once

#include "data/PassiveSkillSO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane::Brasswing {

struct StarItemTemplate;
class ShopLayouts;

// One row of the passive-skill shop: picture, level, stars, what the bonus gives now and
// the upgrade price.
class SkillShopItemUI final : public engine::Behaviour {
public:
    static constexpr const char* kMaxText = "Max";

    // A row made from the layouts' skill row under parent.
    static SkillShopItemUI* Create(const ShopLayouts& layouts, engine::Transform* parent);

    void UpdateUI(const PassiveSkillSO* record);

    engine::Ref<engine::Text> descriptionTxt;
    engine::Ref<engine::Button> upgradeBtn;

private:
    engine::Ref<engine::Image> m_previewIcon;
    engine::Ref<engine::Transform> m_starGrid;
    const StarItemTemplate* m_starTemplate = nullptr;
    engine::Ref<engine::Text> m_levelCountingTxt;
    engine::Ref<engine::Text> m_upgradePriceTxt;
};

}  // namespace Corvane::Brasswing
