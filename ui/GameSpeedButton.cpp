/*
 * Polls the speed every frame and sets the label only when its text differs, so a change made
 * elsewhere shows on the next update.
 */
#include "ui/GameSpeedButton.h"

#include "data/GameSpeed.h"
#include "engine/ui/Text.h"

namespace Corvane::Brasswing {

void GameSpeedButton::SetLabel(engine::Text* label) {
    m_label = label;
    Refresh();
}

void GameSpeedButton::OnEnable() { Refresh(); }

void GameSpeedButton::Update() { Refresh(); }

int GameSpeedButton::Cycle() {
    const int speed = GameSpeed::Cycle();
    Refresh();
    return speed;
}

std::string GameSpeedButton::LabelText() const { return GameSpeed::Label(GameSpeed::Current()); }

void GameSpeedButton::Refresh() {
    engine::Text* label = m_label.Get();
    // A button without a label still cycles the speed.
    if (label == nullptr) return;
    const std::string text = LabelText();
    if (label->text() != text) label->SetText(text);
}

}  // namespace Corvane::Brasswing
