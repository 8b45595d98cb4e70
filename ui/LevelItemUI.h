#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

// One level's button on the level map: an unlocked level shows its two-digit number
// ("Number"), a locked one its "Lock" icon instead, and the level the player is on its
// "Current" marker. The button stays pressable either way; choosing a locked level is
// refused further on.
class LevelItemUI final : public engine::Behaviour {
public:
    // Fills the row from the save data's record of the level; nothing without a record.
    void UpdateUI(int id);

    engine::Button* levelBtn() const { return m_levelBtn.Get(); }

    void Awake() override;

private:
    void FindElements();

    engine::Ref<engine::Text> m_levelCountingTxt;
    engine::Ref<engine::GameObject> m_lockIcon;
    engine::Ref<engine::GameObject> m_currentMark;
    engine::Ref<engine::Button> m_levelBtn;
    bool m_found = false;
};

}  // namespace Corvane::Brasswing
