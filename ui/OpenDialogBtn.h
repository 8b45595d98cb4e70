#pragma once

#include "ui/BtnBase.h"
#include "ui/DialogType.h"
#include "ui/ShowType.h"

namespace Corvane::Brasswing {

// A button that opens a dialog of dialogType with the dialogShow option.
class OpenDialogBtn final : public BtnBase {
public:
    DialogType dialogType = DialogType::Message;
    ShowType dialogShow = ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE;

    void OnButtonClick() override;
};

}  // namespace Corvane::Brasswing
