#pragma once

#include "combat/Shield.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"

#include <any>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

// The HUD's repair button: the repair price and the shield's remaining durability. A
// press repairs the shield; without the coins for it the out-of-coin dialog replaces the
// current one.
class RepairShieldButton : public engine::Behaviour {
public:
    // The level's shield, given by the scene that builds the HUD.
    void SetShield(Shield* shield) { m_shield = shield; }
    void SetPriceText(engine::Text* text) { m_repairPriceTxt = text; }
    void SetDurabilityImage(engine::Image* image) { m_durabilityFilled = image; }

    void UpdateUI();
    void Repair();

    void Start() override { UpdateUI(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateUIEvent(const std::any& param);

    engine::Ref<engine::Text> m_repairPriceTxt;
    engine::Ref<engine::Image> m_durabilityFilled;
    engine::Ref<Shield> m_shield;
    ActionEventDispatcher::ActionCallback m_OnUpdateUI;
    bool m_registered = false;
};

}  // namespace Corvane::Brasswing
