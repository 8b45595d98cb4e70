/*
 * Each swing goes straight to HitShield, whose result is ignored.
 */
#include "combat/EnemyMeleeWeapon.h"

namespace Corvane::Brasswing {

void EnemyMeleeWeapon::DealDamage(Enemy* enemy) { HitShield(enemy); }

}  // namespace Corvane::Brasswing
