#include "prefabs/EnemyPrefabs.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/LaneWalker.h"
#include "level/LoopingMover.h"
#include "prefabs/BoardArt.h"

namespace Corvane::Brasswing {
namespace {

// Pictured enemies walk back to the right edge when they reach the shield.
constexpr float kPicturedStartX = 6.2f;
constexpr float kPicturedStopX = -2.4f;

}  // namespace

void EnemyPrefabs::BuildStandIn(engine::GameObject& root, const std::string& key, float speed) {
    BoardArt::AddSprite("Picture", key, {0.0f, 0.0f, 0.0f}, "Enemies", 0, BoardArt::kEnemyScale, root.transform());
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root.AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    root.AddComponent<LaneWalker>(speed);
}

engine::GameObject* EnemyPrefabs::BuildPictured(const char* kind, int lane, float x, float speed, float health) {
    const float y = BoardArt::kLaneY[lane] - 0.3f;
    engine::GameObject* enemy = BoardArt::AddSprite(kind, kind, {x, y, 0.0f}, "Enemies", lane, BoardArt::kEnemyScale);
    enemy->AddComponent<LoopingMover>(-speed, kPicturedStartX, kPicturedStopX);
    BoardArt::AddSprite("Health Back", "hp_bar_back", {0.0f, 2.1f, 0.0f}, "Enemies", 20, 1.2f, enemy->transform());
    engine::GameObject* fill = BoardArt::AddSprite("Health", "hp_bar_fill", {-0.42f * (1.0f - health), 2.1f, 0.0f},
                                                   "Enemies", 21, 1.2f, enemy->transform());
    fill->transform()->SetLocalScale({1.2f * health, 1.2f, 1.0f});
    return enemy;
}

}  // namespace Corvane::Brasswing
