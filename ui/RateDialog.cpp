#include "ui/RateDialog.h"

#include "data/UserDataHandler.h"
#include "engine/platform/PlatformServices.h"
#include "ui/DialogDB.h"

namespace Corvane::Brasswing {

void RateDialog::OnYesClick() {
    YesNoDialog::OnYesClick();
    if (UserDataHandler* saveData = UserDataHandler::Ins()) saveData->setting.isUserRated = true;
    // The link comes from the checked assets, never from outside input.
    const DialogDB* manager = DialogDB::Ins();
    if (manager != nullptr && manager->types() != nullptr)
        engine::PlatformServices::Current().OpenUrl(manager->types()->storeUrl);
}

}  // namespace Corvane::Brasswing
