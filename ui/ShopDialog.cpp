/*
 * Puts the shop together from parts found by name and ties it to the game's state and events.
 * Build has to run first: it finds the coin text and makes the two tab contents, their buttons and
 * the controller that switches them. Show then pauses the game and fills the counter, and while
 * the dialog is enabled, purchase events refresh that counter. OnDisable undoes both, dropping the
 * event listeners and giving the game back.
 */
#include "ui/ShopDialog.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "level/GameController.h"
#include "ui/GunShopTab.h"
#include "ui/ShopLayouts.h"
#include "ui/ShopRowElements.h"
#include "ui/SkillShopTab.h"
#include "ui/TabButton.h"
#include "ui/TabController.h"

#include <vector>

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

namespace {

constexpr const char* kTabHolder = "TabHolder";
constexpr const char* kGunContent = "GunShopContent";
constexpr const char* kSkillContent = "SkillShopContent";

// A tab's parts: its picture is the tab itself, its label the "Label" inside, "Inactive"
// what covers it while another tab is selected. Its content shows while it is selected.
TabButton* MakeTab(engine::GameObject& tab, engine::GameObject* content, TabContent* tabContent) {
    // The tab gets its TabButton here, so calling this twice for one tab would add a second one. A
    // label or cover missing from the layout ends up as null in the button.
    auto* button = tab.AddComponent<TabButton>();
    button->tabImage = tab.GetComponent<engine::Image>();
    button->btnText = ShopRowElements::Find<engine::Text>(tab, "Label");
    button->tabInactive = ShopRowElements::FindObject(tab, "Inactive");
    button->tabSelected = content;
    button->content = tabContent;
    return button;
}

// The content's list: the scroll view's own content object.
engine::Transform* ListOf(engine::GameObject& scrollView) { return scrollView.transform()->Find("Content"); }

}  // namespace

void ShopDialog::Build(std::shared_ptr<const ShopLayouts> layouts) {
    // Looked up before the checks below, so the coin counter works even when the tab bar cannot be
    // built.
    m_coinCountingTxt = FindText("CoinText");
    engine::GameObject* holder = ShopRowElements::FindObject(*gameObject(), kTabHolder);
    engine::GameObject* gunTab = ShopRowElements::FindObject(*gameObject(), ShopLayouts::kGunTab);
    engine::GameObject* skillTab = ShopRowElements::FindObject(*gameObject(), ShopLayouts::kSkillTab);
    engine::GameObject* gunContent = ShopRowElements::FindObject(*gameObject(), kGunContent);
    engine::GameObject* skillContent = ShopRowElements::FindObject(*gameObject(), kSkillContent);
    // All five parts are checked before any component is added, so a layout that lacks one leaves
    // no half-built bar and Tabs() stays null.
    if (holder == nullptr || gunTab == nullptr || skillTab == nullptr || gunContent == nullptr ||
        skillContent == nullptr) {
        engine::Log::Error("[Shop] The shop dialog's layout lacks its tab bar");
        return;
    }
    if (!layouts) engine::Log::Warning("[Shop] No shop layouts are loaded; the shop shows no rows");

    auto* guns = gunContent->AddComponent<GunShopTab>();
    // The layouts may be null here; both tabs share the same set.
    guns->Configure(ListOf(*gunContent), layouts);
    auto* skills = skillContent->AddComponent<SkillShopTab>();
    skills->Configure(ListOf(*skillContent), layouts);

    // The order is what defaultTab counts in: 0 is the gun tab, 1 the skill tab.
    const std::vector<TabButton*> buttons{MakeTab(*gunTab, gunContent, guns), MakeTab(*skillTab, skillContent, skills)};
    // On an object of its own: a second bar removes only its controller object, never the tabs.
    auto* controller = engine::GameObject::Create("TabController", transform())->AddComponent<TabController>();
    // Load reads defaultTab with the bounds 0 and 1, which keeps the index below within the two
    // buttons.
    const int selected = layouts ? layouts->tabs.defaultTab : 0;
    controller->Configure(buttons, buttons[static_cast<std::size_t>(selected)], holder->transform());
    if (layouts) controller->SetLooks(layouts->tabs);
    m_tabs = controller;
}

void ShopDialog::Show() {
    Dialog::Show();
    // A dialog that did not come up must not pause the game, since the pause is given back in
    // OnDisable.
    if (!IsShowing()) return;
    PauseGame();
    UpdateUI();
}

void ShopDialog::UpdateUI() {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    engine::Text* coins = m_coinCountingTxt.Get();
    // Without a save or a coin text the counter keeps what it showed.
    if (coins != nullptr && saveData != nullptr) coins->SetText(Helper::BigCurrencyFormat(saveData->coin));
}

void ShopDialog::OnEnable() {
    // Kept in a member because OnDisable has to hand the same callback back for removal.
    m_OnUpdateUI = ActionCallback::Bind<&ShopDialog::OnShopChanged>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_GUN, m_OnUpdateUI);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpdateUI);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnUpdateUI);
}

void ShopDialog::OnDisable() {
    // The dispatcher may already be gone when the dialog is disabled; its listeners are then
    // skipped, but the game is still given back below.
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() != nullptr) {
        ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_GUN, m_OnUpdateUI);
        ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpdateUI);
        ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnUpdateUI);
    }
    GiveBackGame();
}

void ShopDialog::OnShopChanged(const std::any&) { UpdateUI(); }

void ShopDialog::PauseGame() {
    // Makes a repeated Show harmless to the state: only the first call changes it, and one
    // RevertState undoes that.
    if (m_holdsPause) return;
    m_holdsPause = true;
    GameController::ChangeState(GameState::Pausing);
}

void ShopDialog::GiveBackGame() {
    // Reverts only a pause this dialog made; being disabled without having been shown leaves the
    // game's state alone.
    if (!m_holdsPause) return;
    m_holdsPause = false;
    GameController::RevertState();
}

}  // namespace Corvane::Brasswing
