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

// The HUD's quest button: how many quests wait to be claimed ("x3", blinking), hidden when
// none does. It counts again on every quest update and booster purchase.
class QuestBtnUI : public engine::Behaviour {
public:
    void SetCountText(engine::Text* text) { m_claimableCountingTxt = text; }

    void UpdateUI();
    bool IsBlinking() const;

    void Start() override;
    // Listening starts with Start; a button enabled again after that listens again.
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopBlink();
    void Register();
    void Unregister();
    void OnQuestEvent(const std::any& param);

    engine::Ref<engine::Text> m_claimableCountingTxt;
    ActionEventDispatcher::ActionCallback m_OnUseBooster;
    ActionEventDispatcher::ActionCallback m_OnUpdateQuest;
    engine::RoutineHandle m_blink;
    bool m_registered = false;
};

}  // namespace Corvane::Brasswing
