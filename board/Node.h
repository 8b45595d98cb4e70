#pragma once

#include "board/NodeState.h"
#include "board/NodeType.h"
#include "combat/IUnitSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string_view>

namespace Corvane::Brasswing {

class NodeItem;

// One slot of the board. It holds at most one unit; the unit pointer is meaningful only
// while the slot is Full (an Empty slot may still point at the unit that last left it).
class Node : public engine::Behaviour, public IUnitSlot {
public:
    // The scale a unit stands at on its slot.
    static constexpr float kItemScale = 0.9f;

    NodeState state = NodeState::Empty;
    NodeType nodeType = NodeType::Battle;
    // Where, inside the slot, its unit stands.
    engine::Vector3 spawnPos;

    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    NodeItem* CurNodeItem() const { return m_curNodeItem.Get(); }
    void SetCurNodeItem(NodeItem* item) { m_curNodeItem = item; }

    // Puts a fresh unit of type id from the pool poolId on this slot; a pool that gives
    // nothing (or no unit) leaves the slot as it was.
    void CreateItem(int id, std::string_view poolId);
    // Moves an existing unit onto this slot.
    void UpdateNode(NodeItem* nodeItem);
    void ChangeStateTo(NodeState targetState) { state = targetState; }
    // The unit is picked up: its gun stops and it leaves the slot's object, keeping its place
    // in the world. The slot stays Full so nothing else can land on it meanwhile.
    void ItemGrabbed();

    bool IsStaticSlot() const override { return nodeType == NodeType::Static; }

private:
    void Attach(NodeItem* nodeItem);

    int m_id = 0;
    engine::Ref<NodeItem> m_curNodeItem;
};

}  // namespace Corvane::Brasswing
