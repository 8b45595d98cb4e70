#pragma once

#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"
#include "level/GameState.h"
#include "ui/Dialog.h"

#include <memory>

namespace engine {
class Text;
}

namespace Corvane::Brasswing {

class ShopLayouts;
class TabController;

// The shop: a coin counter over a tab bar with the gun shop and the passive-skill shop.
// The game is paused while it shows and given back whenever it is disabled, hidden under
// a stacked dialog or closed; the counter follows every purchase.
class ShopDialog final : public Dialog {
public:
    // Wires the tab bar of the template: the tabs, their contents and their looks. Called
    // once, when the dialog is made.
    void Build(std::shared_ptr<const ShopLayouts> layouts);

    void Show() override;
    void UpdateUI();

    TabController* Tabs() const { return m_tabs.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShopChanged(const std::any& param);
    void PauseGame();
    void GiveBackGame();

    engine::Ref<engine::Text> m_coinCountingTxt;
    ActionEventDispatcher::ActionCallback m_OnUpdateUI;
    engine::Ref<TabController> m_tabs;
    // Set while this dialog holds the game paused. A dialog brought back from the stack
    // while still shown must not pause twice: the second pause would become the state to
    // go back to, and the game would stay paused after the shop.
    bool m_holdsPause = false;
};

}  // namespace Corvane::Brasswing
