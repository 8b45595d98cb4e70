#include "ui/IAPDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/GameController.h"
#include "ui/DialogDB.h"
#include "ui/DialogList.h"
#include "ui/IAPItemUI.h"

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
}

void IAPDialog::BuildPacks() {
    const DialogDB* manager = DialogDB::Ins();
    const DialogTypesSO* types = manager != nullptr ? manager->types() : nullptr;
    if (types == nullptr || types->coinPacks == nullptr) return;
    for (const IAPItem& item : types->coinPacks->items) {
        engine::GameObject* made = DialogList::AddRow(m_layoutRoot.Get(), IAPItemUI::kLayout);
        if (made == nullptr) return;
        made->AddComponent<IAPItemUI>()->Fill(item);
    }
}

}  // namespace Corvane::Brasswing
