/*
 * Keeps the link to the tab controller, which TabController sets during Init, and switches the
 * content's own object on or off.
 */
#include "ui/TabContent.h"

#include "engine/core/GameObject.h"
#include "ui/TabController.h"

namespace Corvane::Brasswing {

TabController* TabContent::GetTabController() const { return m_tabController.Get(); }

void TabContent::SetTabController(TabController* controller) { m_tabController = controller; }

void TabContent::Show(bool isShow) { gameObject()->SetActive(isShow); }

}  // namespace Corvane::Brasswing
