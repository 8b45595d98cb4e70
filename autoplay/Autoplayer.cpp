#include "autoplay/Autoplayer.h"

#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/Shield.h"
#include "data/DataGroup.h"
#include "data/GunShopSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInputSource.h"
#include "level/GameController.h"
#include "level/GameState.h"

#include <limits>

namespace Corvane::Brasswing {
namespace {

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
    if (--m_framesToNextMove > 0) return;
    m_framesToNextMove = kFramesBetweenMoves;
    if (DragInFlight()) return;
    CarryOut(AutoplayPlanner::Next(TakePicture()));
}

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
            if (node != nullptr && node->state == NodeState::Full && node->CurNodeItem() != nullptr) {
                slot.unitType = node->CurNodeItem()->Id();
            }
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
    if (const Shield* shield = m_shield.Get()) {
        situation.shieldLeft = shield->DurabilityRemainingRate();
        situation.repairPrice = shield->RepairPrice();
        situation.shieldDamaged = situation.shieldLeft < 1.0f;
    }
    return situation;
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
    }
    ++m_movesMade;
}

void Autoplayer::Drag(int fromSlot, int toSlot) {
    const BoardController* board = BoardController::Ins();
    if (board == nullptr || m_pointer == nullptr) return;
    const Node* from = board->GetNodeById(fromSlot);
    const Node* to = board->GetNodeById(toSlot);
    if (from == nullptr || to == nullptr) return;
    const engine::Vector3 a = from->transform()->position();
    const engine::Vector3 b = to->transform()->position();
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
