#include "ui/DialogClasses.h"

#include "engine/core/GameObject.h"
#include "ui/Dialog.h"
#include "ui/QuitGameDialog.h"
#include "ui/RateDialog.h"
#include "ui/RewardDialog.h"
#include "ui/ShopDialog.h"
#include "ui/ShopLayouts.h"

namespace Corvane::Brasswing {

bool DialogClasses::Has(DialogType type) {
    switch (type) {
        case DialogType::Message:
        case DialogType::QuitGame:
        case DialogType::RateUs:
        case DialogType::Reward:
        case DialogType::ShopDialog:
            return true;
        default:
            return false;
    }
}

Dialog* DialogClasses::Attach(DialogType type, engine::GameObject& object) {
    switch (type) {
        case DialogType::Message:
            return object.AddComponent<Dialog>();
        case DialogType::QuitGame:
            return object.AddComponent<QuitGameDialog>();
        case DialogType::RateUs:
            return object.AddComponent<RateDialog>();
        case DialogType::Reward:
            return object.AddComponent<RewardDialog>();
        case DialogType::ShopDialog: {
            auto* shop = object.AddComponent<ShopDialog>();
            shop->Build(ShopLayouts::Current());
            return shop;
        }
        default:
            return nullptr;
    }
}

}  // namespace Corvane::Brasswing
