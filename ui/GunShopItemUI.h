#pragma once

#include "data/GunStatSO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane::Brasswing {

struct StarItemTemplate;
class ShopLayouts;

// One row of the gun shop: a locked type shows its lock, an unlocked one its level, stars
// and the prices the player really pays.
class GunShopItemUI final : public engine::Behaviour {
public:
    static constexpr const char* kMaxLevelText = "Max Level";

    // A row made from the layouts' gun row under parent.
    static GunShopItemUI* Create(const ShopLayouts& layouts, engine::Transform* parent);

    void UpdateUI(int gunId, const GunStatSO* record);

    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Button> buyingBtn;

private:
    engine::Ref<engine::GameObject> m_lockedArea;
    engine::Ref<engine::GameObject> m_unlockedArea;
    engine::Ref<engine::Image> m_gunIcon;
    engine::Ref<engine::Transform> m_starGrid;
    const StarItemTemplate* m_starTemplate = nullptr;
    engine::Ref<engine::Text> m_levelCountingTxt;
    engine::Ref<engine::Text> m_gunNumberTxt;
    engine::Ref<engine::Text> m_upgradePriceTxt;
    engine::Ref<engine::Text> m_buyingPriceTxt;
};

}  // namespace Corvane::Brasswing
