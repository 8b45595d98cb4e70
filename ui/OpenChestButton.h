#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ActionCallback.h"

#include <any>

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

// The HUD's chest button: the number of chests waiting ("x2"), blinking while there are
// any. It counts again whenever an enemy dies (a death may drop a chest).
class OpenChestButton : public engine::Behaviour {
public:
    void SetCountText(engine::Text* text) { m_chestRemainingCountingTxt = text; }

    void UpdateUI();
    bool IsBlinking() const;

    void OnEnable() override;
    void Start() override { UpdateUI(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEnemyDie(const std::any& param);

    engine::Ref<engine::Text> m_chestRemainingCountingTxt;
    ActionEventDispatcher::ActionCallback m_OnEnemyDie;
    engine::RoutineHandle m_blink;
    bool m_registered = false;
};

}  // namespace Corvane::Brasswing
