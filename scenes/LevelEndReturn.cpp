/*
 * Schedules one delayed load of the menu scene; the flag is set before scheduling, so repeated
 * calls cannot queue a second load.
 */
#include "scenes/LevelEndReturn.h"

#include "framework/Helper.h"
#include "framework/Timer.h"

namespace Corvane::Brasswing {

void LevelEndReturn::LevelEnded() {
    if (m_returning) return;
    m_returning = true;
    Timer::Schedule(
        this, m_delay, [scene = m_menuScene] { Helper::LoadScene(scene, true); }, {}, true);
}

}  // namespace Corvane::Brasswing
