/*
 * Turns the running level into a plain Situation, lets AutoplayPlanner::Next choose, and turns the
 * returned Move into a call on the shield, the catalog, a skill button, the boosters or the
 * scripted pointer. Update drives this and makes no choice while a drag is still under way, since
 * the board would be caught halfway through a change. Slot numbers in the picture are board node
 * ids, so a Move's from and to go straight back into GetNodeById. The singletons and the shield
 * are looked up anew for each step; a missing one leaves its defaults in the picture or drops the
 * move.
 */
#include "autoplay/Autoplayer.h"

#include "autoplay/CampaignSpender.h"

#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/Enemy.h"
#include "combat/GameTag.h"
#include "combat/Shield.h"
#include "data/DataGroup.h"
#include "data/GunShopSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInputSource.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "skills/BoosterController.h"
#include "skills/BoosterManager.h"
#include "skills/SkillButton.h"
#include "skills/SkillCollectedManager.h"
#include "skills/SkillController.h"

#include <cmath>

#include <limits>

namespace Corvane::Brasswing {
namespace {

// Null when the catalog, the save or the gun shop is missing, or when the saved index lies outside
// gunStats. TakePicture reads null as nothing to buy, and BuySelectedUnit then does nothing.
GunStatSO* SelectedGun() {
    const DataGroup* catalog = DataGroup::Ins();
    const UserDataHandler* save = UserDataHandler::Ins();
    if (catalog == nullptr || save == nullptr || !catalog->gunShopData) return nullptr;
    const auto& stats = catalog->gunShopData->gunStats;
    const int type = save->gunSelectedIndex;
    if (type < 0 || type >= static_cast<int>(stats.size())) return nullptr;
    return stats[static_cast<std::size_t>(type)].get();
}

}  // namespace

void Autoplayer::Update() {
    if (GameController::state != GameState::Playing) return;
    // Runs on the first frame in Playing, not at construction, and the flag is cleared first so
    // that it happens once. The picture taken later in the same frame already sees the reduced
    // purse.
    if (m_spendBeforeLevel) {
        m_spendBeforeLevel = false;
        CampaignSpender::SpendBeforeLevel(m_shield.Get());
    }
    // The counter starts at 0, so the first playing frame looks at the board at once. After a
    // reset to 6 it counts 5, 4, 3, 2, 1, 0 and the sixth frame looks again. Frames outside
    // Playing do not count.
    if (--m_framesToNextMove > 0) return;
    m_framesToNextMove = kFramesBetweenMoves;
    // Tested after the reset, so a look that falls into a drag is skipped and the next one comes a
    // full interval later.
    if (DragInFlight()) return;
    CarryOut(AutoplayPlanner::Next(TakePicture()));
}

// The pointer and the board are both asked: the script may have run out while the board still
// carries a node or has not returned to BoardState::None. A missing pointer or board simply does
// not hold anything up.
bool Autoplayer::DragInFlight() const {
    const BoardController* board = BoardController::Ins();
    if (m_pointer != nullptr && !m_pointer->finished()) return true;
    return board != nullptr && (board->CarryingNode() != nullptr || BoardController::state != BoardState::None);
}

AutoplayPlanner::Situation Autoplayer::TakePicture() const {
    AutoplayPlanner::Situation situation;
    if (const BoardController* board = BoardController::Ins()) {
        situation.unitTypes = board->UnitTypeCount();
        for (int id = 0; id < board->NodeCount(); ++id) {
            const Node* node = board->GetNodeById(id);
            AutoplayPlanner::Slot slot;
            slot.battle = node != nullptr && node->nodeType == NodeType::Battle;
            // Only a Full node with an item on it gives a type; in any other state unitType stays
            // -1, which the planner reads as empty.
            if (node != nullptr && node->state == NodeState::Full && node->CurNodeItem() != nullptr) {
                slot.unitType = node->CurNodeItem()->Id();
            }
            // Pushed for a null node as well, so that the index in slots stays equal to the node
            // id. Skipping one would shift later slots and make Drag pick up the wrong node.
            situation.slots.push_back(slot);
        }
    }
    if (const UserDataHandler* save = UserDataHandler::Ins()) situation.coins = save->coin;
    const DataGroup* catalog = DataGroup::Ins();
    if (const GunStatSO* gun = SelectedGun(); gun != nullptr && catalog != nullptr) {
        situation.unitPrice = catalog->GetRealGunPrice(gun->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE);
    } else {
        // Nothing to buy: a price no purse reaches.
        situation.unitPrice = std::numeric_limits<int>::max();
    }
    // Without a shield the defaults stay: full durability and not damaged, so the planner never
    // asks for a repair.
    if (const Shield* shield = m_shield.Get()) {
        situation.shieldLeft = shield->DurabilityRemainingRate();
        situation.repairPrice = shield->RepairPrice();
        situation.shieldDamaged = situation.shieldLeft < 1.0f;
    }
    situation.enemiesNearShield = EnemiesNearShield();
    TakeSkillsAndBoosters(situation);
    return situation;
}

// Compares x only, so an enemy counts whatever its lane, and on either side of the shield. With
// the shield at x = -6, an enemy at -3.5 is exactly 2.5 away and counts, while one at -3 does not.
int Autoplayer::EnemiesNearShield() const {
    const Shield* shield = m_shield.Get();
    if (shield == nullptr) return 0;
    const float shieldX = shield->transform()->position().x;
    int near = 0;
    for (const engine::GameObject* object :
         engine::GameObject::FindGameObjectsWithTag(engine::EnumName(GameTag::Enemy))) {
        if (!object->activeInHierarchy()) continue;
        const Enemy* enemy = object->GetComponent<Enemy>();
        // A dead enemy can still have an active object; counting it could reach kSkillCrowd and
        // waste a skill.
        if (enemy == nullptr || enemy->IsDead()) continue;
        if (std::fabs(object->transform()->position().x - shieldX) <= kNearShield) ++near;
    }
    return near;
}

// Loop numbers are cast straight to the skill and booster enums, and CarryOut casts the planner's
// choice back the same way, so the enum values must stay in step with the planner's arrays.
void Autoplayer::TakeSkillsAndBoosters(AutoplayPlanner::Situation& situation) {
    if (SkillCollectedManager* skills = SkillCollectedManager::Ins()) {
        for (int type = 0; type < AutoplayPlanner::kSkillTypes; ++type) {
            const auto skill = static_cast<SkillCollectedType>(type);
            const SkillController* controller = skills->GetSkillController(skill);
            situation.skillReady[static_cast<std::size_t>(type)] =
                controller != nullptr && skills->GetInGameSkillAmount(skill) > 0 && !controller->IsTriggered() &&
                !controller->IsCooldown();
        }
    }
    if (const BoosterManager* boosters = BoosterManager::Ins()) {
        for (int type = 0; type < AutoplayPlanner::kBoosterTypes; ++type) {
            const BoosterController* booster = boosters->GetBoosterCtr(static_cast<BoosterType>(type));
            // A booster skipped here keeps its default price of -1, which the planner takes as not
            // sold.
            if (booster == nullptr || !booster->HasBoosterStat()) continue;
            situation.boosterPrice[static_cast<std::size_t>(type)] = booster->BoosterPrice();
            situation.boosterActive[static_cast<std::size_t>(type)] = booster->IsActive();
        }
    }
}

void Autoplayer::CarryOut(const AutoplayPlanner::Move& move) {
    switch (move.kind) {
        case AutoplayPlanner::Kind::Wait:
            return;
        case AutoplayPlanner::Kind::Repair:
            if (Shield* shield = m_shield.Get()) shield->Repair(nullptr, nullptr);
            break;
        case AutoplayPlanner::Kind::Buy:
            BuySelectedUnit();
            break;
        case AutoplayPlanner::Kind::Drag:
            Drag(move.from, move.to);
            break;
        case AutoplayPlanner::Kind::UseSkill:
            SkillButtonPress(static_cast<SkillCollectedType>(move.choice));
            break;
        case AutoplayPlanner::Kind::BuyBooster:
            BoosterManager::Buy(static_cast<BoosterType>(move.choice), nullptr, nullptr);
            break;
    }
    // Counts moves asked for, not moves that worked: a Drag that returns early for want of a
    // pointer still adds one. Wait has already returned and adds nothing.
    ++m_movesMade;
}

// Only schedules the drag; the pointer plays it over the following frames while DragInFlight keeps
// Update from choosing another move.
void Autoplayer::Drag(int fromSlot, int toSlot) {
    const BoardController* board = BoardController::Ins();
    if (board == nullptr || m_pointer == nullptr) return;
    const Node* from = board->GetNodeById(fromSlot);
    const Node* to = board->GetNodeById(toSlot);
    if (from == nullptr || to == nullptr) return;
    const engine::Vector3 a = from->transform()->position();
    const engine::Vector3 b = to->transform()->position();
    // The drag is set to begin one frame after the pointer's current one: at frame 100 it starts
    // at 101. The ends are node positions, hence world space.
    m_pointer->Drag(m_pointer->frame() + 1, {a.x, a.y}, {b.x, b.y}, kDragFrames,
                    engine::ScriptedInputSource::Space::World);
}

void Autoplayer::BuySelectedUnit() {
    DataGroup* catalog = DataGroup::Ins();
    const UserDataHandler* save = UserDataHandler::Ins();
    GunStatSO* gun = SelectedGun();
    if (catalog == nullptr || save == nullptr || gun == nullptr) return;
    catalog->BuyGun(save->gunSelectedIndex, gun, nullptr, nullptr);
}

}  // namespace Corvane::Brasswing
