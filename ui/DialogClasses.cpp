#include "ui/DialogClasses.h"

#include "engine/core/GameObject.h"
#include "ui/BoosterShopDialog.h"
#include "ui/BoosterShopItemUI.h"
#include "ui/Dialog.h"
#include "ui/IAPDialog.h"
#include "ui/IAPItemUI.h"
#include "ui/MainUI.h"
#include "ui/OpenChestDialog.h"
#include "ui/QuestDialog.h"
#include "ui/QuestItemUI.h"
#include "ui/QuitGameDialog.h"
#include "ui/RateDialog.h"
#include "ui/RewardDialog.h"

namespace Corvane::Brasswing {

bool DialogClasses::Has(DialogType type) {
    switch (type) {
        case DialogType::Message:
        case DialogType::QuitGame:
        case DialogType::RateUs:
        case DialogType::Reward:
        case DialogType::BoosterShop:
        case DialogType::Quest:
        case DialogType::OpenChest:
        case DialogType::IAPShop:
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
        case DialogType::BoosterShop:
            return object.AddComponent<BoosterShopDialog>();
        case DialogType::Quest:
            return object.AddComponent<QuestDialog>();
        case DialogType::OpenChest:
            return object.AddComponent<OpenChestDialog>();
        case DialogType::IAPShop:
            return object.AddComponent<IAPDialog>();
        default:
            return nullptr;
    }
}

std::vector<std::string_view> DialogClasses::RequiredElements(DialogType type) {
    switch (type) {
        case DialogType::BoosterShop:
            return BoosterShopDialog::kElements;
        case DialogType::Quest:
            return QuestDialog::kElements;
        case DialogType::OpenChest:
            return OpenChestDialog::kElements;
        case DialogType::IAPShop:
            return IAPDialog::kElements;
        default:
            return {};
    }
}

std::vector<std::string_view> DialogClasses::RequiredLayouts(DialogType type) {
    switch (type) {
        case DialogType::BoosterShop:
            return {BoosterShopItemUI::kLayout};
        case DialogType::Quest:
            return {QuestItemUI::kLayout};
        case DialogType::IAPShop:
            return {IAPItemUI::kLayout};
        default:
            return {};
    }
}

std::vector<std::string_view> DialogClasses::RequiredLayoutElements(std::string_view layout) {
    if (layout == MainUI::kLayout) return MainUI::kElements;
    if (layout == BoosterShopItemUI::kLayout) return BoosterShopItemUI::kElements;
    if (layout == QuestItemUI::kLayout) return QuestItemUI::kElements;
    if (layout == IAPItemUI::kLayout) return IAPItemUI::kElements;
    return {};
}

}  // namespace Corvane::Brasswing
