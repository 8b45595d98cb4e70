#pragma once

#include "ui/YesNoDialog.h"

namespace Corvane::Brasswing {

// "Quit the game?": yes asks the application to quit, no closes the question.
class QuitGameDialog final : public YesNoDialog {
public:
    void Start() override;
};

}  // namespace Corvane::Brasswing
