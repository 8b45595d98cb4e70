#pragma once

#include "board/GunNumberUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace Corvane::Brasswing {

class ChickenController;
class Node;

// The board's side of a unit, on the unit's pooled object beside its ChickenController:
// its type, its home slot and the sorting of its sprites and number while it is carried.
class NodeItem : public engine::Behaviour {
public:
    // Added to the pointer position while the unit is dragged.
    engine::Vector3 dragOffset;
    engine::Ref<GunNumberUI> numberGUI;

    // Authored: the unit's sprites in drawing order.
    void SetSpriteRenderers(std::vector<engine::SpriteRenderer*> renderers);

    void Awake() override;

    void Init(Node* node, int id);
    void ResetSorting();
    // The i-th sprite gets order + i.
    void SetSortingOrder(int order);
    void SetGunNumberSortingOrder(int order);
    void ChangeToDeleteSortingLayer() { SetSortingLayer(m_delsortingLayer); }
    void ChangeToNormalSortingLayer() { SetSortingLayer(m_normalSortingLayer); }
    // Deactivates the unit, which returns it to its pool.
    void BackToPool();

    Node* GetNode() const { return m_node.Get(); }
    int Id() const { return m_id; }
    ChickenController* ChickenCtr() const { return m_chickenCtr.Get(); }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& SpriteRenderers() const { return m_spriteRenderers; }

private:
    void SetSortingLayer(const std::string& layerName);
    void ResetSortingOrder();
    int LabelOrder() const;

    std::string m_delsortingLayer = "Default";
    std::string m_normalSortingLayer = "Gameplay";
    int m_id = 0;
    engine::Ref<Node> m_node;
    engine::Ref<ChickenController> m_chickenCtr;
    std::vector<int> m_originalSortingOrders;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_spriteRenderers;
};

}  // namespace Corvane::Brasswing
