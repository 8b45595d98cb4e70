#pragma once

#include "combat/IDamageCreator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Corvane::Brasswing {

class Actor;

// Area damage: from the first frame an actor is within its radius, one pass damages every
// actor it can see from its centre, less with distance. Anything else in the line of sight
// ends the pass.
class ExplosionController : public engine::Behaviour, public IDamageCreator {
public:
    void Configure(int checkingLayer, float damageRadius, float damage);
    float Damage() const { return m_damage; }
    void SetDamage(float value) { m_damage = value; }
    const std::vector<engine::Ref<Actor>>& Targets() const { return m_targets; }

    void Update() override;
    // A pooled explosion starts afresh: a reused one scans and damages again.
    void OnDisable() override { m_targets.clear(); }

    void DealDamage() override;
    // The actors of the colliders within the radius, in the order the query gives them (an
    // actor with two colliders in range appears twice).
    std::vector<engine::Ref<Actor>> ScanTargets() const;

private:
    int m_checkingLayer = 0;
    float m_damageRadius = 0.0f;
    float m_damage = 0.0f;
    std::vector<engine::Ref<Actor>> m_targets;
};

}  // namespace Corvane::Brasswing
