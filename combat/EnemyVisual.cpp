/*
 * Ties pooled pictures to an enemy's events: loading its stats brings a health bar, damage
 * refreshes the bar and spawns a number, and death spawns an effect and hides the bar. Awake has
 * to find the Enemy before OnEnable can add the listeners, and OnDisable takes them off again. The
 * bar handle filled on stat load is shared by the later steps, which leave the bar alone once the
 * handle is empty.
 */
#include "combat/EnemyVisual.h"

#include "combat/Enemy.h"
#include "combat/FloatingDamage.h"
#include "combat/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/PoolersManager.h"

namespace Corvane::Brasswing {

// The callbacks are bound once and kept as members so that OnDisable removes the same ones
// OnEnable added.
EnemyVisual::EnemyVisual()
    : m_onLoadStat(engine::Action<Stat*>::Bind<&EnemyVisual::OnLoadStat>(this)),
      m_onTakeDamage(engine::Action<float>::Bind<&EnemyVisual::OnTakeDamage>(this)),
      m_onDead(engine::Action<>::Bind<&EnemyVisual::OnDead>(this)) {}

void EnemyVisual::Configure(PoolKeys keys, engine::Vector3 hpBarOffset, engine::Vector3 hpBarScale) {
    m_keys = std::move(keys);
    m_hpBarOffset = hpBarOffset;
    m_hpBarScale = hpBarScale;
}

void EnemyVisual::Awake() { m_enemy = gameObject()->GetComponent<Enemy>(); }

void EnemyVisual::OnEnable() {
    if (m_enemy == nullptr) return;
    m_enemy->OnLoadStat.AddListener(m_onLoadStat);
    m_enemy->OnTakeDamge.AddListener(m_onTakeDamage);
    m_enemy->OnDead.AddListener(m_onDead);
}

void EnemyVisual::OnDisable() {
    if (m_enemy != nullptr) {
        m_enemy->OnLoadStat.RemoveListener(m_onLoadStat);
        m_enemy->OnTakeDamge.RemoveListener(m_onTakeDamage);
        m_enemy->OnDead.RemoveListener(m_onDead);
    }
    if (HealthBar* bar = m_healthBar.Get()) bar->gameObject()->SetActive(false);
    // The bar is back in its pool and may go to another enemy.
    m_healthBar.Reset();
}

void EnemyVisual::LateUpdate() {
    if (HealthBar* bar = m_healthBar.Get()) bar->transform()->SetPosition(transform()->position() + m_hpBarOffset);
}

void EnemyVisual::SpawnAppearVfx() { SpawnFromPool(m_keys.appearVfx, transform()->position()); }

void EnemyVisual::OnLoadStat(Stat* stat) {
    // A stat of another type leaves m_enemyStat null; the bar still appears, but OnTakeDamage then
    // returns without touching it.
    m_enemyStat = dynamic_cast<EnemyStatSO*>(stat);
    engine::GameObject* bar = SpawnFromPool(m_keys.healthBar, transform()->position());
    if (bar == nullptr) return;
    bar->transform()->SetLocalScale(m_hpBarScale);
    auto* healthBar = bar->GetComponent<HealthBar>();
    m_healthBar = healthBar;
    if (healthBar == nullptr) return;
    healthBar->Show(true);
    healthBar->SetRoot(transform());
    // Starts the bar full, since a pooled one may still show the fill of the enemy that used it
    // before.
    healthBar->UpdateValue(1.0f, false);
}

void EnemyVisual::OnTakeDamage(float hpLeft) {
    HealthBar* bar = m_healthBar.Get();
    if (m_enemyStat == nullptr || bar == nullptr) return;
    const float fullHp = m_enemyStat->RealHp();
    // With 80 full hit points and 20 left the bar gets 0.25. A full value of zero gives an empty
    // bar instead of a division by zero.
    bar->UpdateValue(fullHp > 0.0f ? hpLeft / fullHp : 0.0f, false);
    const engine::Transform* point = bar->floatingDamagePoint != nullptr ? bar->floatingDamagePoint : bar->transform();
    engine::GameObject* number = SpawnFromPool(m_keys.damageTxt, point->position());
    if (number == nullptr || m_enemy == nullptr) return;
    if (auto* floating = number->GetComponent<FloatingDamage>()) floating->UpdateDamageTxt(m_enemy->DamageTaked());
}

void EnemyVisual::OnDead() {
    SpawnFromPool(m_keys.deadVfx, transform()->position());
    if (HealthBar* bar = m_healthBar.Get()) bar->Show(false);
}

// Gives null when there is no pool manager or the key is empty, so a picture without a key is
// simply skipped. Callers that use the result must check it.
engine::GameObject* EnemyVisual::SpawnFromPool(const std::string& key, engine::Vector3 position) const {
    Vessik::PoolersManager* pools = Vessik::PoolersManager::Ins();
    if (pools == nullptr || key.empty()) return nullptr;
    return pools->Spawn(Vessik::PoolerTarget::NONE, key, position);
}

}  // namespace Corvane::Brasswing
