#include "prefabs/EffectPrefabs.h"

#include "level/LoopingMover.h"
#include "prefabs/BoardArt.h"

namespace Corvane::Brasswing {

engine::GameObject* EffectPrefabs::BuildBullet(const char* sprite, float x, float y) {
    engine::GameObject* bullet = BoardArt::AddSprite("Bullet", sprite, {x, y, 0.0f}, "Bullets", 0, 1.5f);
    bullet->AddComponent<LoopingMover>(6.0f, -2.6f, 5.8f);
    return bullet;
}

void EffectPrefabs::BuildBattleEffects() {
    BoardArt::AddSprite("Impact", "impact", {1.8f, BoardArt::kLaneY[0] + 0.6f, 0.0f}, "Effects");
    BoardArt::AddSprite("Death", "death_puff", {4.2f, BoardArt::kLaneY[3] + 0.4f, 0.0f}, "Effects", 0, 1.1f);
    BoardArt::AddSprite("Coin", "coin", {4.6f, BoardArt::kLaneY[3] + 0.1f, 0.0f}, "Effects", 1, 1.1f);
    BoardArt::AddSprite("Explosion", "explosion", {3.8f, BoardArt::kLaneY[4] + 0.5f, 0.0f}, "Effects", 0, 0.9f);
}

}  // namespace Corvane::Brasswing
