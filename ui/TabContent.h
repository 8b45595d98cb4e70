#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvane::Brasswing {

class TabController;

// What one tab of a tab bar shows; a tab loads its content when it becomes selected.
class TabContent : public engine::Behaviour {
public:
    TabController* GetTabController() const;
    void SetTabController(TabController* controller);

    // Switches its own object on or off.
    void Show(bool isShow);
    virtual void LoadContent() {}

private:
    engine::Ref<TabController> m_tabController;
};

}  // namespace Corvane::Brasswing
