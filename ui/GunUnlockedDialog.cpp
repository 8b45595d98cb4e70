#include "ui/GunUnlockedDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "level/GameController.h"

namespace Corvane::Brasswing {

void GunUnlockedDialog::Awake() {
    Dialog::Awake();
    RegisterOperation("Close", [this] { Close(); });
}

// Filled before the first Show, while the dialog has not woken yet: the elements are
// looked up here.
void GunUnlockedDialog::UpdateUI(const std::string& iconSprite, int number) {
    if (engine::Transform* icon = FindElement(*transform(), "GunIcon"))
        m_gunIcon = icon->gameObject()->GetComponent<engine::Image>();
    m_numberTxt = FindText("Number");
    if (engine::Image* icon = m_gunIcon.Get()) icon->SetSprite(iconSprite);
    if (engine::Text* text = m_numberTxt.Get()) text->SetText(engine::TextFormat::Padded(number, 2));
}

void GunUnlockedDialog::Show() {
    Dialog::Show();
    if (!IsShowing()) return;
    GameController::ChangeState(GameState::Pausing);
    Invoke("Close", kAutoCloseDelay);
}

void GunUnlockedDialog::Close() {
    const bool wasShowing = IsShowing();
    Dialog::Close();
    // Only the close that took it down gives the state back; a stray one changes nothing.
    if (wasShowing && IsClosed()) GameController::RevertState();
}

}  // namespace Corvane::Brasswing
