/*
 * Creates the HUD object in one of two modes, chosen by the flag passed to LevelHud: one for a
 * played level, and one filled by hand with sample values.
 */
#include "prefabs/HudPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Corvane::Brasswing {

LevelHud* HudPrefab::BuildForLevel() { return engine::GameObject::Create("HUD")->AddComponent<LevelHud>(true); }

LevelHud* HudPrefab::BuildPictured() {
    auto* hud = engine::GameObject::Create("HUD")->AddComponent<LevelHud>(false);
    hud->SetCoins(12'500);
    hud->SetTitle("WAVE 3/10");
    // Wrapping a tenth of the time at 1 gives a ten-second cycle: the bar climbs from 0.35 towards
    // 0.65, showing 0.5 halfway, then drops back.
    hud->SetProgressSource(
        [] { return 0.35f + 0.3f * std::fmod(static_cast<float>(engine::Time::time()) * 0.1f, 1.0f); });
    LevelHud::Controls controls;
    controls.chests = 2;
    controls.skillCounts[0] = 1;
    controls.skillCounts[1] = 2;
    controls.skillCounts[2] = 3;
    controls.skillCounts[3] = 4;
    controls.buyPrice = 50;
    controls.doubleDamageTime = "04:59";
    controls.doubleCoinTime = "12:30";
    hud->ShowControls(std::move(controls));
    return hud;
}

}  // namespace Corvane::Brasswing
