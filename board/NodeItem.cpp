/*
 * Keeps a unit's sprites and its number label in the right drawing order and layer. Awake records
 * the order each sprite was authored with, and ResetSorting goes back to that record, so the
 * renderers have to be set before the object wakes. Init ties the unit to a slot and resets
 * whatever sorting an earlier carry left behind.
 */
#include "board/NodeItem.h"

#include "board/Node.h"
#include "combat/ChickenController.h"
#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

void NodeItem::SetSpriteRenderers(std::vector<engine::SpriteRenderer*> renderers) {
    m_spriteRenderers.assign(renderers.begin(), renderers.end());
}

void NodeItem::Awake() {
    m_chickenCtr = gameObject()->GetComponent<ChickenController>();
    m_originalSortingOrders.clear();
    // A missing renderer still records a 0, so index i means the same sprite in both lists.
    for (const auto& renderer : m_spriteRenderers)
        m_originalSortingOrders.push_back(renderer ? renderer->sortingOrder() : 0);
    SetGunNumberSortingOrder(LabelOrder());
}

void NodeItem::Init(Node* node, int id) {
    m_node = node;
    m_id = id;
    // The controller needs the slot too: without one, its GunTrigger returns early and the gun
    // stays silent.
    if (ChickenController* chicken = m_chickenCtr.Get()) chicken->SetCurNode(node);
    ResetSorting();
    if (GunNumberUI* label = numberGUI.Get()) label->SetNumber(id + 1);
}

void NodeItem::ResetSorting() {
    ChangeToNormalSortingLayer();
    ResetSortingOrder();
    // With recorded orders 3, 4 and 5 the label goes to 6.
    SetGunNumberSortingOrder(LabelOrder());
}

void NodeItem::SetSortingOrder(int order) {
    for (std::size_t i = 0; i < m_spriteRenderers.size(); ++i) {
        if (engine::SpriteRenderer* renderer = m_spriteRenderers[i].Get())
            renderer->SetSortingOrder(order + static_cast<int>(i));
    }
}

void NodeItem::SetGunNumberSortingOrder(int order) {
    GunNumberUI* label = numberGUI.Get();
    if (label == nullptr) return;
    if (engine::TextMesh* canvas = label->canvas.Get()) canvas->SetSortingOrder(order);
}

void NodeItem::BackToPool() {
    // Sorting is put back first, so the pooled copy does not keep a raised order or the delete
    // layer.
    ResetSorting();
    gameObject()->SetActive(false);
}

void NodeItem::SetSortingLayer(const std::string& layerName) {
    for (const auto& renderer : m_spriteRenderers) {
        if (renderer) renderer->SetSortingLayerName(layerName);
    }
    GunNumberUI* label = numberGUI.Get();
    if (label == nullptr) return;
    if (engine::TextMesh* canvas = label->canvas.Get()) canvas->SetSortingLayerName(layerName);
}

void NodeItem::ResetSortingOrder() {
    // Renderers set after Awake have no recorded order, so the loop stops at the shorter list.
    for (std::size_t i = 0; i < m_spriteRenderers.size() && i < m_originalSortingOrders.size(); ++i) {
        if (engine::SpriteRenderer* renderer = m_spriteRenderers[i].Get())
            renderer->SetSortingOrder(m_originalSortingOrders[i]);
    }
}

// The number is drawn just above the unit's top sprite.
int NodeItem::LabelOrder() const { return m_originalSortingOrders.empty() ? 1 : m_originalSortingOrders.back() + 1; }

}  // namespace Corvane::Brasswing
