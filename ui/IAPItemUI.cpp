/*
 * Shows one coin pack in a row, looking up its texts and button by name from the row's own object.
 */
#include "ui/IAPItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "ui/DialogList.h"
#include "ui/IAPSO.h"

namespace Corvane::Brasswing {

void IAPItemUI::Fill(const IAPItem& item) {
    // Before this lookup the text references are null and the two writes below would be skipped. A
    // later Awake only repeats the lookups.
    Awake();
    m_item = item;
    if (engine::Text* amount = m_amountText.Get()) amount->SetText(engine::TextFormat::Grouped(item.amount));
    if (engine::Text* price = m_priceText.Get()) price->SetText(item.localPrice);
}

// Also called by Fill: a row may be filled before it wakes.
void IAPItemUI::Awake() {
    m_priceText = DialogList::Find<engine::Text>(*transform(), kPrice);
    m_amountText = DialogList::Find<engine::Text>(*transform(), kAmount);
    m_buyBtn = DialogList::Find<engine::Button>(*transform(), kBuyButton);
}

}  // namespace Corvane::Brasswing
