/*
 * Fills one button of the level map from the save record of its level. The parts are looked up by
 * name once and kept, and UpdateUI then switches them on or off by the record's unlocked flag and
 * the current level.
 */
#include "ui/LevelItemUI.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "ui/Dialog.h"

namespace Corvane::Brasswing {

void LevelItemUI::Awake() { FindElements(); }

void LevelItemUI::FindElements() {
    // Both Awake and UpdateUI call this, so the order in which they run does not matter.
    if (m_found) return;
    m_found = true;
    m_levelBtn = gameObject()->GetComponent<engine::Button>();
    if (engine::Transform* number = Dialog::FindElement(*transform(), "Number"))
        m_levelCountingTxt = number->gameObject()->GetComponent<engine::Text>();
    if (engine::Transform* lock = Dialog::FindElement(*transform(), "Lock")) m_lockIcon = lock->gameObject();
    if (engine::Transform* mark = Dialog::FindElement(*transform(), "Current")) m_currentMark = mark->gameObject();
}

void LevelItemUI::UpdateUI(int id) {
    FindElements();
    UserDataHandler* saveData = UserDataHandler::Ins();
    const ItemStateUserData* record = saveData != nullptr ? saveData->GetLevelData(id) : nullptr;
    if (record == nullptr) return;
    const bool unlocked = record->isUnlocked;
    if (engine::Text* number = m_levelCountingTxt.Get()) {
        // Ids count from 0 and the shown numbers from 1, so id 4 is shown as "05".
        number->SetText(engine::TextFormat::Padded(id + 1, 2));
        number->gameObject()->SetActive(unlocked);
    }
    if (engine::GameObject* lock = m_lockIcon.Get()) lock->SetActive(!unlocked);
    if (engine::GameObject* mark = m_currentMark.Get()) mark->SetActive(unlocked && id == saveData->curLevelId);
}

}  // namespace Corvane::Brasswing
