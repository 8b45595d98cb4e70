#pragma once

#include "engine/core/Ref.h"
#include "ui/BtnBase.h"

#include <string>

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

// The HUD's game-speed button: each click cycles x1, x2, x4 (the key F does the same), and
// its label, when the scene gives it one, shows the speed in play.
class GameSpeedButton final : public BtnBase {
public:
    void SetLabel(engine::Text* label);

    void OnEnable() override;
    // Catches a change made by the key as well.
    void Update() override;
    void OnButtonClick() override { Cycle(); }

    // Moves to the next speed; returns it.
    int Cycle();
    // "x1", "x2" or "x4": the speed in play.
    std::string LabelText() const;

private:
    void Refresh();

    engine::Ref<engine::Text> m_label;
};

}  // namespace Corvane::Brasswing
