/*
 * Fills one quest row from two sources: the quest gives the text, bonus and required amount, and
 * the player's saved record gives the progress and claimed flag. UpdateUI looks the row's elements
 * up first, then passes both to UpdateClainBtnState, which picks the sprites.
 */
#include "ui/QuestItemUI.h"

#include "data/Quest.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "ui/DialogList.h"

namespace Corvane::Brasswing {

void QuestItemUI::UpdateUI(const Quest& quest) {
    FindElements();
    UserDataHandler* saveData = UserDataHandler::Ins();
    const QuestUserData* record = saveData != nullptr ? saveData->GetQuestData(quest.Id()) : nullptr;
    // A quest without a record leaves the row's texts and button as the layout made them.
    if (record == nullptr) return;
    if (engine::Text* description = m_descriptionTxt.Get()) description->SetText(quest.GetQuestDesctiption(quest.type));
    if (engine::Text* bonus = m_bonusTxt.Get()) bonus->SetText(engine::TextFormat::Grouped(quest.bonus));
    UpdateClainBtnState(quest, *record);
}

void QuestItemUI::UpdateClainBtnState(const Quest& quest, const QuestUserData& record) {
    engine::Button* button = m_claimBtn.Get();
    auto* background = button != nullptr ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
    // The background is the image on the button's own object; without it the icon below is not set
    // either.
    if (background == nullptr) return;
    // Claimed is tested first, so it wins whatever the amount is. Otherwise, with 10 required, 9
    // shows the waiting look and 10 the claimable one.
    if (record.isClaimed)
        background->SetSprite(m_claimedBtnBgSp);
    else if (record.amount < quest.amountRequired)
        background->SetSprite(m_notClaimBtnBgSp);
    else
        background->SetSprite(m_canClaimBtnBgSp);
    if (engine::Image* mark = m_checkMarkIcon.Get()) mark->SetSprite(record.isClaimed ? m_checkMarkSp : m_coinIconSp);
}

void QuestItemUI::Awake() { FindElements(); }

// Rows may be made while their list is hidden beneath another dialog, before they wake.
void QuestItemUI::FindElements() {
    if (m_found) return;
    // Set before the lookups, so they run once per row even when an element is not found.
    m_found = true;
    m_descriptionTxt = DialogList::Find<engine::Text>(*transform(), kDescription);
    m_bonusTxt = DialogList::Find<engine::Text>(*transform(), kBonus);
    m_checkMarkIcon = DialogList::Find<engine::Image>(*transform(), kCheckMark);
    m_claimBtn = DialogList::Find<engine::Button>(*transform(), kClaimButton);
}

}  // namespace Corvane::Brasswing
