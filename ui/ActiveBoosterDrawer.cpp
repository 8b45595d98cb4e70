/*
 * Rebuilds the HUD's booster grid from scratch on each Draw: the old items are hidden and removed,
 * then one item is instantiated from the template for each active booster and bound to its
 * controller. The grid root and item template have to be set beforehand.
 */
#include "ui/ActiveBoosterDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/Helper.h"
#include "skills/BoosterController.h"
#include "skills/BoosterManager.h"
#include "ui/ActiveBoosterItem.h"

namespace Corvane::Brasswing {

void ActiveBoosterDrawer::SetGridRoot(engine::RectTransform* gridRoot) { m_gridRoot = gridRoot; }

void ActiveBoosterDrawer::SetItemTemplate(std::shared_ptr<const engine::UiElementSpec> itemTemplate) {
    m_itemTemplate = std::move(itemTemplate);
}

// Without a grid nothing changes at all. Without a manager or template the grid is still emptied,
// so no outdated boosters stay on screen.
void ActiveBoosterDrawer::Draw() {
    engine::RectTransform* grid = m_gridRoot.Get();
    if (grid == nullptr) return;
    // Old items go at the end of the frame; hidden now, they neither show nor count down.
    engine::Transform* root = grid->transform();
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
    // Hiding came first because it disables the old items, which makes them drop their controller
    // listeners before new items register.
    Helper::ClearChilds(root);
    m_items.clear();
    m_boosterCtrs.clear();

    const BoosterManager* boosters = BoosterManager::Ins();
    if (boosters == nullptr || !m_itemTemplate) return;
    for (BoosterController* controller : boosters->GetActiveBoosterCtrs()) {
        if (controller == nullptr) continue;
        m_boosterCtrs.emplace_back(controller);
        engine::GameObject* object = engine::UiLayoutLoader::Instantiate(*m_itemTemplate, grid);
        auto* item = object->AddComponent<ActiveBoosterItem>();
        // Binding must precede UpdateUI, which fills the icon and starts the countdown found here.
        item->BindElements();
        m_items.emplace_back(item);
        item->UpdateUI(controller);
    }
}

// An item can end itself during UpdateUI yet exists until its destruction is carried out. With
// three items drawn and one already over, this returns two.
std::vector<ActiveBoosterItem*> ActiveBoosterDrawer::Items() const {
    std::vector<ActiveBoosterItem*> items;
    for (const auto& item : m_items) {
        if (ActiveBoosterItem* alive = item.Get(); alive != nullptr && !alive->gameObject()->IsDestroyRequested())
            items.push_back(alive);
    }
    return items;
}

}  // namespace Corvane::Brasswing
