/*
 * Keeps units on numbered slots and carries one of them at a time under the pointer. Start fills
 * the unit types and slot ids that PlaceItem and the merges depend on. Each frame Update reads the
 * pointer: a press casts a ray and may grab a unit into m_carryingNode, holding moves it, and a
 * release drops, merges, swaps or returns it. Finishing a drag clears m_carryingNode and sets the
 * shared state back to None, which AutoSpawnGun waits for before it buys.
 */
#include "board/BoardController.h"

#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/ChickenController.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

namespace {

// Looks at x and y only, the two coordinates the ray and the drag distance use.
bool IsFinite(engine::Vector3 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Leaves out z, so the depth of the camera's world point does not count as pointer travel.
float DistanceXY(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = delta.magnitude();
    // Lands exactly on the target instead of overshooting: from 8 towards 10 with a step of 4
    // gives 10, while from 0 it gives 4. The zero test keeps the division below defined even for a
    // negative step.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta * (maxStep / distance);
}

// Accepts a null unit or one without a ChickenController, so callers need not check first.
void TriggerGun(NodeItem* item) {
    if (ChickenController* chicken = item != nullptr ? item->ChickenCtr() : nullptr) chicken->GunTrigger();
}

void StopGun(NodeItem* item) {
    if (ChickenController* chicken = item != nullptr ? item->ChickenCtr() : nullptr) chicken->StopShoot();
}

}  // namespace

void BoardController::SetNodes(std::vector<Node*> nodes) { m_nodes.assign(nodes.begin(), nodes.end()); }

void BoardController::InstallState(engine::Runtime& runtime) { runtime.Install<BoardStates>(); }

void BoardController::Awake() {
    MakeSingleton(false);
    if (Ins() != this) return;  // a second board: its object is on its way out
    // Reached only by the board that became the singleton, so a duplicate cannot replace it as the
    // catalog's board-full check.
    if (DataGroup* catalog = DataGroup::Ins()) catalog->InstallBoard(this);
}

void BoardController::OnEnable() { RegisterEvents(); }

void BoardController::OnDisable() { UnregisterEvents(); }

void BoardController::Start() { Init(); }

void BoardController::Update() { CheckMouseBehavior(); }

// Serves the starting units, purchases by hand and the automatic buyer alike. Before Init has
// loaded the unit types it does nothing.
void BoardController::PlaceItem(int itemId) {
    if (m_gunStats.empty()) return;
    if (itemId < 0 || itemId >= UnitTypeCount()) {
        engine::Log::Warning("[Board] No unit type {} to place", itemId);
        return;
    }
    if (IsAllNodeFull()) {
        engine::Log::Info("No empty slot available!");
        return;
    }
    // One uniform draw over the empty slots: the same odds as drawing slots until an empty
    // one turns up, without a loop that could spin on a missing slot.
    std::vector<Node*> empty;
    for (const auto& node : m_nodes) {
        if (node && node->state == NodeState::Empty) empty.push_back(node.Get());
    }
    // IsAllNodeFull applies the same test as the loop above, so at least one candidate exists
    // here.
    Node* target = empty[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(empty.size())))];
    target->CreateItem(itemId, PoolKeyOf(itemId));
}

// Missing slots do not count as space, and a board without any slots counts as full.
bool BoardController::IsAllNodeFull() const {
    return std::none_of(m_nodes.begin(), m_nodes.end(),
                        [](const engine::Ref<Node>& node) { return node && node->state == NodeState::Empty; });
}

void BoardController::EnterToDestroyBtn() {
    NodeItem* carried = m_carryingNode.Get();
    if (carried == nullptr) return;
    // While this is set, CheckMouseBehavior leaves a release to the delete button instead of
    // dropping the unit on the board.
    m_selectedToDestroy = true;
    carried->ChangeToDeleteSortingLayer();
}

void BoardController::ExitFromDestroyBtn() {
    NodeItem* carried = m_carryingNode.Get();
    if (carried == nullptr) return;
    // Leaving the button in the frame of a real release means the unit was dropped on it. Leaving
    // without one means the pointer merely moved off, and a cancelled press must not delete.
    const bool released = engine::Input::GetMouseButtonUp(0) && !engine::Input::GetMouseButtonCancelled(0);
    if (m_selectedToDestroy && released) {
        DestroyNode();
        return;
    }
    m_selectedToDestroy = false;
    carried->ChangeToNormalSortingLayer();
}

void BoardController::RegisterEvents() {
    m_OnBuyingGun = ActionCallback::Bind<&BoardController::OnBuyingGun>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyingGun);
}

void BoardController::UnregisterEvents() {
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyingGun);
}

// Returns null for an unknown id and for a slot that no longer exists.
Node* BoardController::GetNodeById(int id) const {
    const auto found = m_nodeDictionary.find(id);
    return found != m_nodeDictionary.end() ? found->second.Get() : nullptr;
}

void BoardController::Init() {
    state = BoardState::None;
    m_nodeDictionary.clear();
    const DataGroup* catalog = DataGroup::Ins();
    m_gunStats = catalog != nullptr && catalog->gunShopData ? catalog->gunShopData->gunStats
                                                            : std::vector<std::shared_ptr<GunStatSO>>{};
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        Node* node = m_nodes[i].Get();
        // A missing slot still uses up its index, so the slots after it keep their ids.
        if (node == nullptr) continue;
        node->SetId(static_cast<int>(i));
        m_nodeDictionary[static_cast<int>(i)] = node;
    }
    const UserDataHandler* saveData = UserDataHandler::Ins();
    const int levelId = saveData != nullptr ? saveData->curLevelId : 0;
    // Half the level number, capped at half the number of types. With 12 types, level 7 starts
    // with type 3, and level 20 would give 10 but is held to 6. Without a catalog the result is 0
    // and PlaceItem returns at once.
    const int startType = std::clamp(levelId / 2, 0, UnitTypeCount() / 2);
    for (int i = 0; i < kStartingUnits; ++i) PlaceItem(startType);
}

void BoardController::CheckMouseBehavior() {
    if (state == BoardState::Merging) return;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 world =
        camera != nullptr ? camera->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vector3{NAN, NAN, 0};
    if (engine::Input::GetMouseButtonCancelled(0) || !IsFinite(world)) {
        if (m_carryingNode && (engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonCancelled(0)))
            CancelCarry();
        return;
    }
    m_mousePos = world;
    // A press that landed on the interface (a button, a dialog) is the interface's.
    if (!m_carryingNode && engine::EventSystem::PointerPressConsumed()) return;
    // Press, hold and release are tested in this order, so a unit grabbed in this frame already
    // starts to follow the pointer in it.
    if (engine::Input::GetMouseButtonDown(0)) {
        m_prevMousePos = m_mousePos;
        m_dragDistance = 0.0f;
        SendRayCast(true);
    }
    if (engine::Input::GetMouseButton(0) && m_carryingNode) OnItemSelected();
    if (engine::Input::GetMouseButtonUp(0)) {
        // Over the delete button the button's own release decides.
        if (m_selectedToDestroy) return;
        // The distance still dates from the previous frame, as it is updated at the end of this
        // method. It is the straight line from the press point: 0.3 sends the unit home, 0.5 looks
        // for a slot to drop on.
        if (m_dragDistance <= kTapDistance)
            OnItemCarryFail(nullptr);
        else
            SendRayCast(false);
    }
    m_dragDistance = DistanceXY(m_prevMousePos, m_mousePos);
}

void BoardController::CancelCarry() {
    m_selectedToDestroy = false;
    // Undoes the delete button's layer change, since no exit from the button may follow.
    if (NodeItem* carried = m_carryingNode.Get()) carried->ChangeToNormalSortingLayer();
    OnItemCarryFail(nullptr);
}

void BoardController::SendRayCast(bool pressed) {
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({m_mousePos.x, m_mousePos.y}, {0.0f, 0.0f}, kPointerRayLength, m_rayLayer);
    if (hit)
        CheckRaycastHit(hit, pressed);
    else
        CheckRaycastNotHit();
}

// Only three combinations act: press on a full slot with free hands, or carrying over an empty or
// a full slot. Anything else leaves the board unchanged.
void BoardController::CheckRaycastHit(const engine::RaycastHit2D& hit, bool pressed) {
    Node* node = hit.collider()->gameObject()->GetComponent<Node>();
    if (node == nullptr) return;
    const bool carrying = static_cast<bool>(m_carryingNode);
    const bool full = node->state == NodeState::Full;
    if (full && !carrying && pressed)
        GrapItem(node);
    else if (!full && carrying)
        DropToEmptyNode(node);
    else if (full && carrying)
        DropToFullNode(node);
}

void BoardController::CheckRaycastNotHit() {
    if (m_carryingNode) OnItemCarryFail(nullptr);
}

void BoardController::GrapItem(Node* node) {
    if (node->CurNodeItem() == nullptr) return;
    m_carryingNode = node->CurNodeItem();
    // A new carry starts away from the delete button, whatever the last one left behind.
    m_selectedToDestroy = false;
    node->ItemGrabbed();
}

// Needs a carried unit; CheckMouseBehavior calls it only when there is one.
void BoardController::OnItemSelected() {
    NodeItem* carried = m_carryingNode.Get();
    state = BoardState::Dragging;
    m_mousePos.z = 0.0f;
    StopGun(carried);
    carried->SetSortingOrder(kCarriedSortingOrder);
    carried->SetGunNumberSortingOrder(kCarriedNumberSortingOrder);
    // The step grows with the pointer's distance from the board's own position, not from the unit.
    // At 0.02 s a frame and 5 units away it is 0.02 * 20 * 5 = 2 units.
    const float maxStep =
        engine::Time::deltaTime() * kDragFollowSpeed * engine::Vector3::Distance(transform()->position(), m_mousePos);
    engine::Transform* unit = carried->transform();
    unit->SetPosition(MoveTowards(unit->position(), m_mousePos + carried->dragOffset, maxStep));
}

void BoardController::DropToEmptyNode(Node* node) {
    NodeItem* carried = m_carryingNode.Get();
    // The old slot is looked up and freed before the unit is handed to the new one.
    if (Node* home = carried->GetNode()) home->ChangeStateTo(NodeState::Empty);
    node->UpdateNode(carried);
    // Firing was stopped while the unit was carried, so it is started again here.
    TriggerGun(carried);
    m_carryingNode.Reset();
    state = BoardState::None;
}

void BoardController::DropToFullNode(Node* node) {
    const NodeItem* target = node->CurNodeItem();
    const NodeItem* carried = m_carryingNode.Get();
    // A carried unit's home stays Full, so a release there finds the unit itself, which must not
    // merge with itself. The highest type has nothing to become: with 10 types two 8s merge into a
    // 9, but two 9s swap.
    const bool mergeable =
        target != nullptr && target != carried && target->Id() == carried->Id() && carried->Id() < UnitTypeCount() - 1;
    if (mergeable) {
        engine::Log::Info("merged");
        OnItemMergedWithTarget(node->Id());
    } else {
        OnItemCarryFail(node);
    }
}

void BoardController::OnItemMergedWithTarget(int targetSlotId) {
    state = BoardState::Merging;
    Node* node = GetNodeById(targetSlotId);
    if (node != nullptr) Merge(node);
    // Whatever the merge found, the pointer must not stay ignored.
    state = BoardState::None;
}

// Turns two units of one type into one of the next: two of type 3 leave a type 4 on the target
// slot. Both old units go back to the pool before the new one is created.
void BoardController::Merge(Node* node) {
    if (NodeItem* target = node->CurNodeItem()) {
        target->SetSortingOrder(kCarriedSortingOrder);
        target->SetGunNumberSortingOrder(kCarriedNumberSortingOrder);
    }
    NodeItem* carried = m_carryingNode.Get();
    if (carried == nullptr) return;
    const int merged = carried->Id() + 1;
    // Keeps PoolKeyOf within the list of types; beyond the last type the units change places
    // instead.
    if (merged >= UnitTypeCount()) {
        Swap(node);
        return;
    }
    if (Node* home = carried->GetNode()) home->ChangeStateTo(NodeState::Empty);
    if (NodeItem* target = node->CurNodeItem()) {
        target->BackToPool();
        StopGun(target);
    }
    StopGun(carried);
    carried->BackToPool();
    node->SetCurNodeItem(nullptr);
    m_carryingNode.Reset();
    // Empty until the new unit stands there, so a pool that gives nothing frees the slot
    // instead of leaving it Full without a unit.
    node->ChangeStateTo(NodeState::Empty);
    node->CreateItem(merged, PoolKeyOf(merged));
    // Stays null when no unit was created. GUN_MERGED is still posted then, but no unlock is
    // announced.
    NodeItem* created = node->state == NodeState::Full ? node->CurNodeItem() : nullptr;
    ActionManagerExtension::PostActionEvent(this, GameplayAction::GUN_MERGED);
    if (created != nullptr) PostUnlockIfNew(merged, created);
}

void BoardController::OnItemCarryFail(Node* target) {
    state = BoardState::None;
    if (target == nullptr)
        BackToOldNode();
    else
        Swap(target);
}

// Exchanges the carried unit with the one on the other slot. On its own home slot both ends are
// the same, so the unit just settles back. The board state is left to the callers.
void BoardController::Swap(Node* other) {
    NodeItem* carried = m_carryingNode.Get();
    if (carried == nullptr) return;
    Node* home = carried->GetNode();
    NodeItem* displaced = other->CurNodeItem();
    if (home != nullptr && displaced != nullptr)
        home->UpdateNode(displaced);
    else if (home != nullptr)
        home->ChangeStateTo(NodeState::Empty);
    other->UpdateNode(carried);
    TriggerGun(carried);
    m_carryingNode.Reset();
}

void BoardController::BackToOldNode() {
    NodeItem* carried = m_carryingNode.Get();
    if (carried == nullptr) return;
    // Cleared before the branch, so the drag is over whether the unit returns home or to the pool.
    m_carryingNode.Reset();
    Node* home = carried->GetNode();
    if (home == nullptr) {
        // Its slot is gone with the scene: the unit goes back to its pool rather than float.
        carried->BackToPool();
        return;
    }
    home->UpdateNode(carried);
    TriggerGun(carried);
}

void BoardController::DestroyNode() {
    NodeItem* carried = m_carryingNode.Get();
    if (carried == nullptr) return;
    if (Node* home = carried->GetNode()) home->ChangeStateTo(NodeState::Empty);
    carried->BackToPool();
    m_carryingNode.Reset();
    // A flag left set would make CheckMouseBehavior skip the next release.
    m_selectedToDestroy = false;
    state = BoardState::None;
}

void BoardController::PostUnlockIfNew(int gunId, NodeItem* created) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    const UpgradeableItemUserData* record = UserDataHandler::GetItemData(saveData->gunStats, gunId);
    // A type without a record counts as locked and is announced.
    if (record != nullptr && record->isUnlocked) return;
    // Posted before the save data changes: listeners still see the type locked.
    ActionManagerExtension::PostActionEvent(this, GameplayAction::GUN_UNLOCKED, std::any(created));
    // Because this comes after the event, AutoSpawnGun finds the type still locked and rebuilds
    // its list after a delay.
    UserDataHandler::UpdateItemUnlocked(saveData->gunStats, gunId, true);
}

void BoardController::OnBuyingGun(const std::any& param) {
    // Only a payload holding exactly an int is used; PlaceItem checks its range.
    if (const int* gunId = std::any_cast<int>(&param)) PlaceItem(*gunId);
}

// Does no range check itself: PlaceItem and Merge test the id first. A type without a record gives
// an empty key.
std::string BoardController::PoolKeyOf(int gunId) const {
    const auto& stat = m_gunStats[static_cast<std::size_t>(gunId)];
    return stat ? stat->poolKey : std::string{};
}

}  // namespace Corvane::Brasswing
