#pragma once

#include "ui/YesNoDialog.h"

namespace Corvane::Brasswing {

// "Rate the game?": yes remembers that the player rated (saved with the next save) and
// opens the store page named in the dialog assets.
class RateDialog final : public YesNoDialog {
public:
    void OnYesClick() override;
};

}  // namespace Corvane::Brasswing
