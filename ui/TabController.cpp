/*
 * Runs a tab bar: it records where the tabs stand, paints them by state and rearranges them so
 * that the selected one is drawn last. Configure and SetLooks supply the data, and Start calls
 * Init, which must record the positions before a redraw can use them. Pointer events arrive from
 * the tab buttons, and their handlers share ResetTabButtonsState for the looks and
 * ReDrawTabButtons for the order. m_tabButtons and m_startPosArr are matched by index, so a change
 * of order in one has to be made in the other too.
 */
#include "ui/TabController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/TabButton.h"
#include "ui/TabContent.h"

#include <algorithm>

namespace Corvane::Brasswing {
namespace {

// An interface tab is placed by its rectangle, anything else by its transform.
engine::Vector3 LocalPosition(const TabButton& button) {
    if (const auto* rect = button.gameObject()->GetComponent<engine::RectTransform>()) {
        const engine::Vector2 placed = rect->anchoredPosition();
        return {placed.x, placed.y, 0.0f};
    }
    return button.transform()->localPosition();
}

void SetLocalPosition(TabButton& button, engine::Vector3 position) {
    if (auto* rect = button.gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        return;
    }
    button.transform()->SetLocalPosition(position);
}

// Destroying an object takes its children with it at the end of the frame.
bool IsGoing(const engine::GameObject& object) {
    // The walk starts at the object itself and goes up to the root, because a closing dialog may
    // have only an ancestor marked for destruction.
    for (const engine::Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject()->IsDestroyRequested()) return true;
    }
    return false;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void TabController::Configure(std::vector<TabButton*> tabButtons, TabButton* selectedTab,
                              engine::Transform* tabHolder) {
    // Only references are stored here; the tabs are not touched until Init or a later repaint
    // reads them.
    m_tabButtons.assign(tabButtons.begin(), tabButtons.end());
    m_selectedTab = selectedTab;
    m_tabHolder = tabHolder;
}

// New looks are only stored, and appear when the tabs are next painted.
void TabController::SetLooks(const TabLooks& looks) {
    m_idleTabSprite = looks.idle.sprite;
    m_idleTabColor = looks.idle.color;
    m_hoverTabSprite = looks.hover.sprite;
    m_hoverTabColor = looks.hover.color;
    m_selectedTabSprite = looks.selected.sprite;
    m_selectedTabColor = looks.selected.color;
    m_activeBtnTxtColor = looks.activeLabel;
    m_inactiveBtnTxtColor = looks.inactiveLabel;
}

std::vector<TabButton*> TabController::TabButtons() const {
    std::vector<TabButton*> buttons;
    // A tab that no longer exists is returned as null, so the indexes match those SetActiveTab
    // takes.
    for (const auto& button : m_tabButtons) buttons.push_back(button.Get());
    return buttons;
}

void TabController::Awake() {
    // A controller whose dialog is closing goes at the end of this frame: a shop opened in
    // the same frame takes the place instead of losing its own tab bar.
    TabController* current = Ins();
    // The place has to be emptied before MakeSingleton runs, while the closing controller still
    // occupies it.
    if (current != nullptr && current != this && IsGoing(*current->gameObject())) SetIns(nullptr);
    MakeSingleton(false);
}

void TabController::Start() { Init(); }

void TabController::Init() {
    GetTabPositions();
    // This hides the content of every tab, so the selected one must be shown after it, further
    // down.
    AssignTabController();
    ResetTabButtonsState();
    onInit.Invoke();
    TabButton* selected = m_selectedTab.Get();
    TabContent* content = selected != nullptr ? selected->content.Get() : nullptr;
    // onInit has already fired here, so listeners hear of the set-up even when the selected tab
    // has no content.
    if (content == nullptr) return;
    content->Show(true);
    content->LoadContent();
}

void TabController::GetTabPositions() {
    if (m_tabButtons.empty()) return;
    // Old positions are dropped first, so calling Init again doesn't append a second set.
    m_startPosArr.clear();
    for (const auto& button : m_tabButtons) {
        if (const TabButton* existing = button.Get()) m_startPosArr.push_back(LocalPosition(*existing));
    }
}

void TabController::AssignTabController() {
    for (const auto& button : m_tabButtons) {
        TabButton* existing = button.Get();
        if (existing == nullptr) continue;
        existing->SetController(this);
        if (TabContent* content = existing->content.Get()) {
            content->Show(false);
            content->SetTabController(this);
        }
    }
}

void TabController::ResetTabButtonsState() {
    for (const auto& button : m_tabButtons) {
        TabButton* existing = button.Get();
        if (existing == nullptr) return;
        // The look depends on m_selectedTab alone, so a repaint also removes a hover look.
        if (existing == m_selectedTab.Get())
            ActiveButtonState(existing);
        else
            IdleButtonState(existing);
    }
}

void TabController::ActiveButtonState(TabButton* button) const {
    SetShown(button->tabSelected, true);
    SetShown(button->tabInactive, false);
    engine::Image* image = button->tabImage.Get();
    // A tab without an image only has its two state objects switched; its label keeps its color.
    if (image == nullptr) return;
    image->SetColor(m_selectedTabColor);
    image->SetSprite(m_selectedTabSprite);
    if (engine::Text* label = button->btnText.Get()) label->SetColor(m_activeBtnTxtColor);
}

void TabController::IdleButtonState(TabButton* button) const {
    SetShown(button->tabSelected, false);
    SetShown(button->tabInactive, true);
    engine::Image* image = button->tabImage.Get();
    if (image == nullptr) return;
    image->SetSprite(m_idleTabSprite);
    image->SetColor(m_idleTabColor);
    if (engine::Text* label = button->btnText.Get()) label->SetColor(m_inactiveBtnTxtColor);
}

void TabController::ReDrawTabButtons() {
    engine::Transform* holder = m_tabHolder.Get();
    if (m_tabButtons.empty() || holder == nullptr) return;
    // The reordering has to come first, since the loop below uses list order both for drawing and
    // for picking positions.
    PushSelectedTabToBottom();
    // Attaching each tab in turn as the holder's last child leaves them in list order after
    // any other child of the holder, as taking them all off and putting them back would.
    for (std::size_t index = 0; index < m_tabButtons.size(); ++index) {
        TabButton* button = m_tabButtons[index].Get();
        if (button == nullptr) continue;
        button->transform()->SetParent(holder, false);
        button->transform()->SetAsLastSibling();
        // The position is set after the tab is attached, because it is local to the holder.
        if (index < m_startPosArr.size()) SetLocalPosition(*button, m_startPosArr[index]);
    }
}

void TabController::PushSelectedTabToBottom() {
    const auto selected = std::find(m_tabButtons.begin(), m_tabButtons.end(), m_selectedTab);
    // A bar without its selected tab in the list is not one this controller arranges.
    if (!m_selectedTab || selected == m_tabButtons.end()) return;
    // The old index is taken before the list changes, as the positions are still in the old order.
    // With tabs A, B, C at x 0, 100, 200 and B selected, the tabs become A, C, B and the positions
    // 0, 200, 100, so each tab stays in place. Doing it again changes nothing, as B is already
    // last.
    const int selectedIdx = static_cast<int>(selected - m_tabButtons.begin());
    std::vector<engine::Ref<TabButton>> reordered;
    for (const auto& button : m_tabButtons) {
        if (button != m_selectedTab) reordered.push_back(button);
    }
    reordered.push_back(m_selectedTab);
    m_tabButtons = std::move(reordered);
    ResortTabPositions(selectedIdx);
}

void TabController::ResortTabPositions(int selectedTabIdx) {
    // Before Init there are no positions, so this returns and GetTabPositions later reads them in
    // the new tab order.
    if (selectedTabIdx < 0 || selectedTabIdx >= static_cast<int>(m_startPosArr.size())) return;
    const engine::Vector3 taken = m_startPosArr[static_cast<std::size_t>(selectedTabIdx)];
    std::vector<engine::Vector3> positions = m_startPosArr;
    positions.erase(std::find(positions.begin(), positions.end(), taken));
    positions.push_back(taken);
    m_startPosArr = std::move(positions);
}

void TabController::OnTabSelected(TabButton* button) {
    if (button == nullptr) return;
    if (engine::Image* image = button->tabImage.Get()) {
        image->SetSprite(m_selectedTabSprite);
        image->SetColor(m_selectedTabColor);
    }
    TabButton* selected = m_selectedTab.Get();
    TabContent* shown = selected != nullptr ? selected->content.Get() : nullptr;
    // Without a current tab that has content, the press ends here: the selection stays and
    // onSelected doesn't fire.
    if (shown == nullptr) return;
    shown->Show(false);
    if (button != selected) {
        // The selection has to change before the repaint and redraw below, since both read it from
        // m_selectedTab.
        m_selectedTab = button;
        if (TabContent* content = button->content.Get()) content->LoadContent();
    }
    onSelected.Invoke();
    ResetTabButtonsState();
    ReDrawTabButtons();
}

void TabController::OnTabEnter(TabButton* button) {
    if (button != nullptr && button != m_selectedTab.Get()) {
        // The repaint comes before the hover look, which it would otherwise overwrite; it also
        // clears the hover from another tab.
        ResetTabButtonsState();
        ReDrawTabButtons();
        if (engine::Image* image = button->tabImage.Get()) {
            image->SetSprite(m_hoverTabSprite);
            image->SetColor(m_hoverTabColor);
        }
    }
    // Fires for the selected tab too, although its look is left alone.
    onEnter.Invoke();
}

void TabController::OnTabExit(TabButton* button) {
    (void)button;
    ResetTabButtonsState();
    ReDrawTabButtons();
    onExit.Invoke();
}

// Changes the selection, looks and order only: no content is loaded and no event fires. The index
// counts in the current order, so after B is picked from A, B, C the order is A, C, B, and index 1
// then means C.
void TabController::SetActiveTab(int index) {
    if (m_tabButtons.empty() || index < 0 || index >= static_cast<int>(m_tabButtons.size())) return;
    m_selectedTab = m_tabButtons[static_cast<std::size_t>(index)];
    ResetTabButtonsState();
    ReDrawTabButtons();
}

void TabController::ResetTabButtons() {
    ResetTabButtonsState();
    ReDrawTabButtons();
}

}  // namespace Corvane::Brasswing
