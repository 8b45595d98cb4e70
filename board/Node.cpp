#include "board/Node.h"

#include "board/NodeItem.h"
#include "combat/ChickenController.h"
#include "engine/core/GameObject.h"
#include "framework/PoolersManager.h"

namespace Corvane::Brasswing {

void Node::CreateItem(int id, std::string_view poolId) {
    Vessik::PoolersManager* pools = Vessik::PoolersManager::Ins();
    if (pools == nullptr) return;
    engine::GameObject* spawned = pools->Spawn(Vessik::PoolerTarget::NONE, poolId, engine::Vector3::zero());
    if (spawned == nullptr) return;
    auto* item = spawned->GetComponent<NodeItem>();
    if (item == nullptr) {
        // Not a unit: give the copy straight back instead of leaving it out of its pool.
        spawned->SetActive(false);
        return;
    }
    Attach(item);
    item->Init(this, id);
    m_curNodeItem = item;
    if (ChickenController* chicken = item->ChickenCtr()) chicken->Init(id);
    state = NodeState::Full;
}

void Node::UpdateNode(NodeItem* nodeItem) {
    if (nodeItem == nullptr) return;
    Attach(nodeItem);
    nodeItem->Init(this, nodeItem->Id());
    m_curNodeItem = nodeItem;
    state = NodeState::Full;
}

void Node::ItemGrabbed() {
    NodeItem* item = m_curNodeItem.Get();
    if (item == nullptr) return;
    if (ChickenController* chicken = item->ChickenCtr()) {
        chicken->StopShoot();
        // A carried unit stands on no slot, so it cannot start a burst between the board's
        // stops; it gets its slot back when it is put down.
        chicken->SetCurNode<Node>(nullptr);
    }
    item->transform()->SetParent(nullptr, true);
}

void Node::Attach(NodeItem* nodeItem) {
    engine::Transform* unit = nodeItem->transform();
    unit->SetParent(transform(), false);
    unit->SetLocalPosition(spawnPos);
    unit->SetLocalScale({kItemScale, kItemScale, kItemScale});
    unit->SetLocalRotation(0.0f);
}

}  // namespace Corvane::Brasswing
