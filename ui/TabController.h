#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/Singleton.h"
#include "ui/ShopLayouts.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Corvane::Brasswing {

class TabButton;

// A tab bar (one per scene): keeps which tab is selected, gives every tab its idle, hover
// or selected look, loads the selected tab's content, and draws the selected tab above the
// others (it becomes the holder's last child) while each tab keeps its own place.
class TabController final : public Singleton<TabController> {
public:
    // The authored set-up: the tabs in order, the one selected at first, and their parent.
    void Configure(std::vector<TabButton*> tabButtons, TabButton* selectedTab, engine::Transform* tabHolder);
    void SetLooks(const TabLooks& looks);

    engine::Event<> onInit;
    engine::Event<> onEnter;
    engine::Event<> onSelected;
    engine::Event<> onExit;

    void Init();
    void SetActiveTab(int index);
    void OnTabEnter(TabButton* button);
    void OnTabSelected(TabButton* button);
    void OnTabExit(TabButton* button);
    void ResetTabButtons();

    TabButton* SelectedTab() const { return m_selectedTab.Get(); }
    // The tabs in their current order (the selected one last once the bar has been redrawn).
    std::vector<TabButton*> TabButtons() const;

    void Awake() override;
    void Start() override;

private:
    void GetTabPositions();
    void AssignTabController();
    void ResetTabButtonsState();
    void ActiveButtonState(TabButton* button) const;
    void IdleButtonState(TabButton* button) const;
    void ReDrawTabButtons();
    void PushSelectedTabToBottom();
    void ResortTabPositions(int selectedTabIdx);

    std::vector<engine::Ref<TabButton>> m_tabButtons;
    engine::Ref<TabButton> m_selectedTab;
    engine::Ref<engine::Transform> m_tabHolder;
    std::string m_idleTabSprite;
    engine::Color m_idleTabColor = engine::Color::white();
    std::string m_hoverTabSprite;
    engine::Color m_hoverTabColor = engine::Color::white();
    std::string m_selectedTabSprite;
    engine::Color m_selectedTabColor = engine::Color::white();
    engine::Color m_activeBtnTxtColor = engine::Color::white();
    engine::Color m_inactiveBtnTxtColor = engine::Color::white();
    std::vector<engine::Vector3> m_startPosArr;
};

}  // namespace Corvane::Brasswing
