/*
 * Looks up the row's icon and amount on the first UpdateUI and keeps them for later calls. The row
 * needs no wake-up before it is filled, so it can be filled as soon as the component is added.
 */
#include "ui/RewardItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Helper.h"
#include "ui/Dialog.h"

namespace Corvane::Brasswing {

void RewardItemUI::UpdateUI(const RewardDialogItem& item) {
    FindElements();
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(item.icon);
    if (engine::Text* amount = m_amountTxt.Get()) amount->SetText("+" + Helper::BigCurrencyFormat(item.amount));
}

void RewardItemUI::FindElements() {
    if (m_found) return;
    // Set first, so a layout that lacks an element is searched only once.
    m_found = true;
    if (engine::Transform* icon = Dialog::FindElement(*transform(), "Icon"))
        m_icon = icon->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* amount = Dialog::FindElement(*transform(), "Amount"))
        m_amountTxt = amount->gameObject()->GetComponent<engine::Text>();
}

}  // namespace Corvane::Brasswing
