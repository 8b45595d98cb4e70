/*
 * Runs the base click handling, then shows DialogDB's dialog for the configured type and option.
 */
#include "ui/OpenDialogBtn.h"

#include "ui/DialogDB.h"

namespace Corvane::Brasswing {

void OpenDialogBtn::OnButtonClick() {
    BtnBase::OnButtonClick();
    if (DialogDB* manager = DialogDB::Ins()) manager->Show(manager->GetDialog(dialogType), dialogShow);
}

}  // namespace Corvane::Brasswing
