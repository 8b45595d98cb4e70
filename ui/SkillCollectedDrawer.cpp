/*
 * Rebuilds the skill grid from the collected-skill table. Draw copies the table, clears the grid,
 * then makes, binds and starts one item per type. The grid root and the template have to be set
 * before Draw for items to appear. Afterwards the items update themselves, so Draw is needed again
 * only when the set of types changes.
 */
#include "ui/SkillCollectedDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/Helper.h"
#include "skills/SkillCollectedManager.h"
#include "ui/SkillCollectedItemUI.h"

namespace Corvane::Brasswing {

void SkillCollectedDrawer::SetGridRoot(engine::RectTransform* gridRoot) { m_gridRoot = gridRoot; }

void SkillCollectedDrawer::SetItemTemplate(std::shared_ptr<const engine::UiElementSpec> itemTemplate) {
    m_itemTemplate = std::move(itemTemplate);
}

void SkillCollectedDrawer::Draw() {
    const SkillCollectedManager* manager = SkillCollectedManager::Ins();
    // Taken as a copy, empty without a manager.
    m_skillCollecteds = manager != nullptr ? manager->SkillCollecteds() : std::map<SkillCollectedType, int>{};
    engine::RectTransform* grid = m_gridRoot.Get();
    // Without a grid the earlier items are left alone; without a template, further down, the grid
    // is emptied and stays empty.
    if (grid == nullptr) return;
    ClearItems();
    if (!m_itemTemplate) return;
    for (const auto& [type, amount] : m_skillCollecteds) {
        (void)amount;
        // A type with amount zero gets an item as well; the item decides for itself whether it
        // shows.
        engine::GameObject* object = engine::UiLayoutLoader::Instantiate(*m_itemTemplate, grid);
        auto* item = object->AddComponent<SkillCollectedItemUI>();
        // Must come before Init, which already writes to the bound elements.
        item->BindElements();
        item->Init(type);
        m_items.emplace_back(item);
    }
}

std::vector<SkillCollectedItemUI*> SkillCollectedDrawer::Items() const {
    std::vector<SkillCollectedItemUI*> items;
    for (const auto& item : m_items) {
        // An item marked for destruction can still be reached until the frame ends, so a live
        // reference alone is not enough.
        if (SkillCollectedItemUI* alive = item.Get(); alive != nullptr && !alive->gameObject()->IsDestroyRequested())
            items.push_back(alive);
    }
    return items;
}

// The old items go at the end of the frame; until then they must neither show in the grid
// nor answer the skills' events (an answer could show a stale item again).
void SkillCollectedDrawer::ClearItems() {
    for (const auto& item : m_items) {
        // Has to happen before m_items is cleared, as the list is the way to reach the old items.
        if (SkillCollectedItemUI* old = item.Get()) old->UnregisterEvents();
    }
    m_items.clear();
    // Uses the grid root unchecked: Draw has already made sure it is there.
    engine::Transform* root = m_gridRoot->transform();
    // Covers whatever child the grid has, not just the items made by Draw, so nothing else should
    // be kept under it.
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
    Helper::ClearChilds(root);
}

}  // namespace Corvane::Brasswing
