/*
 * Scans a circle for actors each frame until one turns up, then runs a damage pass along rays from
 * the centre. The stored target list is both the result of the scan and the mark that the pass has
 * run: while it holds anything, Update does nothing, and clearing it in OnDisable arms the
 * explosion again.
 */
#include "combat/ExplosionController.h"

#include "combat/Actor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <cmath>

namespace Corvane::Brasswing {

namespace {

// Drops z, because the 2D physics queries work on x and y alone.
engine::Vector2 Flat(engine::Vector3 point) { return {point.x, point.y}; }

}  // namespace

// Until this is called the radius is 0, and DealDamage stops before it hurts anyone.
void ExplosionController::Configure(int checkingLayer, float damageRadius, float damage) {
    m_checkingLayer = checkingLayer;
    m_damageRadius = damageRadius;
    m_damage = damage;
}

void ExplosionController::Update() {
    if (m_targets.empty()) DealDamage();
}

std::vector<engine::Ref<Actor>> ExplosionController::ScanTargets() const {
    std::vector<engine::Ref<Actor>> targets;
    const auto colliders =
        engine::Physics2D::OverlapCircleAll(Flat(transform()->position()), m_damageRadius, m_checkingLayer);
    for (engine::Collider2D* collider : colliders) {
        if (auto* actor = collider->gameObject()->GetComponent<Actor>()) targets.emplace_back(actor);
    }
    return targets;
}

void ExplosionController::DealDamage() {
    m_targets = ScanTargets();
    // The radius divides the distance in the damage formula below, so zero must not get past this
    // point.
    if (m_targets.empty() || m_damageRadius <= 0.0f) return;
    const engine::Vector2 centre = Flat(transform()->position());
    // Copied: a target's death may deactivate objects while the pass runs.
    const std::vector<engine::Ref<Actor>> targets = m_targets;
    for (const engine::Ref<Actor>& target : targets) {
        Actor* actor = target.Get();
        // An actor this pass has already killed is back in its pool.
        if (actor == nullptr || !actor->gameObject()->activeInHierarchy()) continue;
        const engine::Vector2 actorPosition = Flat(actor->transform()->position());
        const auto hits =
            engine::Physics2D::RaycastAll(centre, actorPosition - centre, m_damageRadius, m_checkingLayer);
        for (const engine::RaycastHit2D& hit : hits) {
            engine::Collider2D* collider = hit.collider();
            if (collider == nullptr) continue;
            // Leaves the whole pass, not just this ray. With three targets and a foreign collider
            // met first on the ray to the second, the first keeps its damage and the third gets
            // none.
            if (collider->gameObject() != actor->gameObject()) return;
            const float distance = (actorPosition - hit.point()).magnitude();
            actor->TakeDamage(std::fabs(m_damage * (1.0f - distance / m_damageRadius)));
        }
    }
}

}  // namespace Corvane::Brasswing
