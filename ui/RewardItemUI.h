#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/RewardDialogItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Corvane::Brasswing {

// One row of the reward dialog: the item's "Icon" and its "Amount" as "+1.2K".
class RewardItemUI final : public engine::Behaviour {
public:
    // Fills what the row's layout has; either element may be missing.
    void UpdateUI(const RewardDialogItem& item);

private:
    void FindElements();

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_amountTxt;
    bool m_found = false;
};

}  // namespace Corvane::Brasswing
