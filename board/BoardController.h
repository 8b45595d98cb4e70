#pragma once

#include "board/BoardState.h"
#include "data/GunStatSO.h"
#include "data/IBoardSpace.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Singleton.h"

#include <any>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class RaycastHit2D;
}

namespace Corvane::Brasswing {

class Node;
class NodeItem;

// The slot board of the gameplay scene: places new units, and turns the primary pointer
// into grabs, moves, merges, swaps and deletes. A carried unit keeps its home slot Full
// (and pointing at it) until the drag ends, so no new unit can land there meanwhile.
//
// The board is the catalog's board-full check (IBoardSpace) and installs itself as such
// when it wakes up.
class BoardController : public Singleton<BoardController>,
                        public ActionEventDispatcher::IActionEventDispatcher,
                        public IBoardSpace {
public:
    // Pointer travel, in world units, at or below which a release is a tap, not a drop.
    static constexpr float kTapDistance = 0.4f;
    // Length of the ray that finds the slot under the pointer.
    static constexpr float kPointerRayLength = 0.1f;
    // How fast a carried unit follows the pointer.
    static constexpr float kDragFollowSpeed = 20.0f;
    static constexpr int kCarriedSortingOrder = 10;
    static constexpr int kCarriedNumberSortingOrder = 15;
    // How many units every level starts with.
    static constexpr int kStartingUnits = 4;

    static inline BoardState state = BoardState::None;

    // Authored: the slots in slot order (the index is the slot id) and the layers the
    // pointer ray sees.
    void SetNodes(std::vector<Node*> nodes);
    void SetRayLayer(int layerMask) { m_rayLayer = layerMask; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // A new unit of type itemId on a random empty slot.
    void PlaceItem(int itemId);
    bool IsAllNodeFull() const override;
    // Bound to the delete button's pointer enter and exit.
    void EnterToDestroyBtn();
    void ExitFromDestroyBtn();

    void RegisterEvents() override;
    void UnregisterEvents() override;

    Node* GetNodeById(int id) const;
    NodeItem* CarryingNode() const { return m_carryingNode.Get(); }
    bool SelectedToDestroy() const { return m_selectedToDestroy; }
    int NodeCount() const { return static_cast<int>(m_nodes.size()); }
    int UnitTypeCount() const { return static_cast<int>(m_gunStats.size()); }

private:
    void Init();
    void CheckMouseBehavior();
    // The pointer went away mid-drag (focus lost, minimised, a position that is no number):
    // the carried unit goes home and nothing is dropped or deleted.
    void CancelCarry();
    // pressed: the test of a press (which may grab) rather than of a release (which may only
    // drop: a release over a unit with nothing carried picks nothing up).
    void SendRayCast(bool pressed);
    void CheckRaycastHit(const engine::RaycastHit2D& hit, bool pressed);
    void CheckRaycastNotHit();
    void GrapItem(Node* node);
    void OnItemSelected();
    void DropToEmptyNode(Node* node);
    void DropToFullNode(Node* node);
    void OnItemMergedWithTarget(int targetSlotId);
    void Merge(Node* node);
    void OnItemCarryFail(Node* target);
    void Swap(Node* other);
    void BackToOldNode();
    void DestroyNode();
    void PostUnlockIfNew(int gunId, NodeItem* created);
    void OnBuyingGun(const std::any& param);
    std::string PoolKeyOf(int gunId) const;

    std::vector<engine::Ref<Node>> m_nodes;
    std::vector<std::shared_ptr<GunStatSO>> m_gunStats;
    int m_rayLayer = 0;
    engine::Vector3 m_mousePos;
    engine::Ref<NodeItem> m_carryingNode;
    std::map<int, engine::Ref<Node>> m_nodeDictionary;
    engine::Vector3 m_prevMousePos;
    float m_dragDistance = 0.0f;
    bool m_selectedToDestroy = false;
    ActionEventDispatcher::ActionCallback m_OnBuyingGun;
};

}  // namespace Corvane::Brasswing
