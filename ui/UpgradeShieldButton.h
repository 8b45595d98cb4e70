#pragma once

#include "combat/Shield.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"

#include <any>
#include <memory>

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

// The HUD's shield upgrade button: the durability the next level adds ("+50") and the
// upgrade price. A press upgrades the shield; without the coins for it the out-of-coin
// dialog replaces the current one.
class UpgradeShieldButton : public engine::Behaviour {
public:
    // The level's shield (with its stat record), given by the scene that builds the HUD.
    void SetShield(Shield* shield) { m_shield = shield; }
    void SetDurabilityText(engine::Text* text) { m_durabilityStatTxt = text; }
    void SetPriceText(engine::Text* text) { m_upgradePriceTxt = text; }

    void UpdateUI();
    void Upgrade();

    void Start() override { UpdateUI(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateUIEvent(const std::any& param);

    engine::Ref<engine::Text> m_durabilityStatTxt;
    engine::Ref<engine::Text> m_upgradePriceTxt;
    engine::Ref<Shield> m_shield;
    ActionEventDispatcher::ActionCallback m_OnUpdateUI;
    bool m_registered = false;
};

}  // namespace Corvane::Brasswing
