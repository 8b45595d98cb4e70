#include "ui/RewardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/DialogDB.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

void RewardDialog::AddCoinLine(int amount) {
    m_lines.AddCoinLine(amount);
    AddLine(kCoinIcon, amount);
}

void RewardDialog::AddSkillLine(const std::string& iconName, int amount) {
    m_lines.AddSkillLine(iconName, amount);
    AddLine(iconName, amount);
}

void RewardDialog::AddLine(const std::string& iconName, int amount) {
    const DialogDB* manager = DialogDB::Ins();
    engine::Transform* list = FindElement(*transform(), "Lines");
    auto* listRect = list != nullptr ? list->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (manager == nullptr || manager->types() == nullptr || listRect == nullptr) {
        engine::Log::Warning("[Dialog] The reward dialog has no list to show its lines in");
        return;
    }
    engine::GameObject* line = engine::UiLayoutLoader::Instantiate(manager->types()->rewardLine, listRect);
    if (engine::Transform* icon = FindElement(*line->transform(), "Icon")) {
        if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) image->SetSprite(iconName);
    }
    if (engine::Transform* label = FindElement(*line->transform(), "Amount")) {
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(fmt::format("x{}", amount));
    }
}

}  // namespace Corvane::Brasswing
