/*
 * Sets the yes and no handlers after the base Start has run.
 */
#include "ui/QuitGameDialog.h"

#include "engine/core/Application.h"

namespace Corvane::Brasswing {

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [] { engine::Application::Quit(); };
    onNoClick = [this] { Close(); };
}

}  // namespace Corvane::Brasswing
