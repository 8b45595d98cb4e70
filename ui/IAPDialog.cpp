/*
 * Fills the coin shop from the dialog assets when it wakes, and puts the game in the Pausing state
 * from Show until Close.
 */
#include "ui/IAPDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/GameController.h"
#include "ui/DialogDB.h"
#include "ui/DialogList.h"
#include "ui/IAPItemUI.h"
#include "ui/UiSeams.h"

namespace Corvane::Brasswing {

void IAPDialog::Show() {
    GameController::ChangeState(GameState::Pausing);
    Dialog::Show();
}

void IAPDialog::Close() {
    if (!IsShowing()) return;
    Dialog::Close();
    GameController::RevertState();
}

void IAPDialog::Awake() {
    Dialog::Awake();
    m_layoutRoot = DialogList::Content(*transform(), kList);
    m_restorePurchasesBtn = DialogList::Find<engine::Button>(*transform(), kRestoreButton);
    BuildPacks();
    // Attached last, so the store finds the list, the restore button and the pack rows already
    // looked up or built.
    if (ICoinShopPayments* payments = UiSeams::CoinShop()) payments->AttachTo(*this);
}

std::vector<IAPItemUI*> IAPDialog::packRows() const {
    std::vector<IAPItemUI*> rows;
    for (const engine::Ref<IAPItemUI>& row : m_packRows) rows.push_back(row.Get());
    return rows;
}

void IAPDialog::BuildPacks() {
    const DialogDB* manager = DialogDB::Ins();
    const DialogTypesSO* types = manager != nullptr ? manager->types() : nullptr;
    // With no dialog manager, types or coin packs, no rows are added and the rest of Awake still
    // runs.
    if (types == nullptr || types->coinPacks == nullptr) return;
    for (const IAPItem& item : types->coinPacks->items) {
        engine::GameObject* made = DialogList::AddRow(m_layoutRoot.Get(), IAPItemUI::kLayout);
        // A row that can't be made ends the filling; the rows added before it stay.
        if (made == nullptr) return;
        auto* row = made->AddComponent<IAPItemUI>();
        row->Fill(item);
        m_packRows.emplace_back(row);
    }
}

}  // namespace Corvane::Brasswing
