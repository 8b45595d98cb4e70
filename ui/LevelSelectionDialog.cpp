/*
 * Builds the level map and turns a press into a scene change. Show copies the catalog's level list
 * and UpdateUI makes one row per entry, whose index serves as the level id throughout. A press
 * passes the save record and that id to the catalog; when the catalog calls back, the dialog
 * closes, and the gameplay scene loads after the close has completed.
 */
#include "ui/LevelSelectionDialog.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/DialogDB.h"
#include "ui/LevelItemUI.h"
#include "ui/LevelScenes.h"
#include "ui/UiRows.h"

namespace Corvane::Brasswing {

void LevelSelectionDialog::Show() {
    Dialog::Show();
    if (!IsShowing()) return;
    const DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr || !catalog->levelManagerData) return;
    m_levelWaves = catalog->levelManagerData->waveControllers;
    UpdateUI();
}

void LevelSelectionDialog::UpdateUI() {
    engine::Transform* grid = FindElement(*transform(), kGrid);
    // Old rows go before the checks below, so an empty level list leaves an empty grid and a
    // second call does not double the buttons.
    UiRows::Clear(grid);
    if (m_levelWaves.empty() || grid == nullptr) return;
    const DialogDB* manager = DialogDB::Ins();
    const DialogTemplate* made =
        manager != nullptr && manager->types() != nullptr ? manager->types()->Template(dialogType) : nullptr;
    // The row is copied from the dialog type's template layout, not from an object in this dialog.
    const engine::UiElementSpec* row = made != nullptr ? UiRows::FindSpec(made->layout, kItemTemplate) : nullptr;
    if (row == nullptr) {
        engine::Log::Warning("[Dialog] The level selection has no level button to copy");
        return;
    }
    for (int id = 0; id < static_cast<int>(m_levelWaves.size()); ++id) {
        engine::GameObject* item = UiRows::Add(*row, grid);
        if (item == nullptr) continue;
        auto* view = item->AddComponent<LevelItemUI>();
        // UpdateUI also finds the row's button, so it must come before levelBtn is asked for.
        view->UpdateUI(id);
        if (engine::Button* button = view->levelBtn()) {
            button->onClick.RemoveAllListeners();
            // The record is looked up at the press: the save's level list may have grown since.
            button->onClick.AddListener([this, id] {
                UserDataHandler* saveData = UserDataHandler::Ins();
                LevelBtnEvent(saveData != nullptr ? saveData->GetLevelData(id) : nullptr, id);
            });
        }
    }
}

void LevelSelectionDialog::LevelBtnEvent(const ItemStateUserData* record, int id) {
    // A second press in the frame the dialog closed must not pick another level.
    if (!IsShowing()) return;
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr) return;
    catalog->SelectLevel(record, id, [this] {
        // Added before Close, so the listener is in place however soon the close completes.
        onDialogCompleteClosed.AddListener([] { LevelScenes::LoadGameplay(); });
        Close();
    });
}

}  // namespace Corvane::Brasswing
