#pragma once

#include "autoplay/AutoplayPlanner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScriptedInputSource;
}

namespace Corvane::Brasswing {

class Shield;

// Plays the level like a simple player: every few frames it takes a picture of the board,
// the purse, the price of the selected unit and the shield, asks the planner for the next
// move and carries it out through the paths a player uses: a drag between slot positions
// through the scripted pointer, and the catalog's purchase and the shield's repair (the
// operations the buttons call: the skill buttons' press and the booster shop's purchase
// too). A drag is only started once the previous one has ended.
class Autoplayer : public engine::Behaviour {
public:
    // Frames between two looks at the board.
    static constexpr int kFramesBetweenMoves = 6;
    // Frames a drag takes from press to release.
    static constexpr int kDragFrames = 6;
    // How far in front of the shield an enemy counts as near it, in world units.
    static constexpr float kNearShield = 2.5f;

    // With spendBeforeLevel, it first spends the coins it can spare on upgrades, as a
    // careful player does between the levels of a campaign.
    Autoplayer(engine::ScriptedInputSource* pointer, Shield* shield, bool spendBeforeLevel = false)
        : m_pointer(pointer), m_shield(shield), m_spendBeforeLevel(spendBeforeLevel) {}

    void Update() override;

    // The picture the planner decides from; empty slots when the board is missing.
    AutoplayPlanner::Situation TakePicture() const;
    int movesMade() const { return m_movesMade; }

private:
    bool DragInFlight() const;
    void CarryOut(const AutoplayPlanner::Move& move);
    void Drag(int fromSlot, int toSlot);
    static void BuySelectedUnit();
    int EnemiesNearShield() const;
    static void TakeSkillsAndBoosters(AutoplayPlanner::Situation& situation);

    engine::ScriptedInputSource* m_pointer;
    engine::Ref<Shield> m_shield;
    int m_framesToNextMove = 0;
    int m_movesMade = 0;
    bool m_spendBeforeLevel = false;
};

}  // namespace Corvane::Brasswing
