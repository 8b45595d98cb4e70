#include "scenes/DemoScene.h"

#include "scenes/SceneArt.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderCanvas.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace Corvane::Brasswing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Enemies walk back to the right edge when they reach the shield.
constexpr float kEnemyStartX = 6.2f;
constexpr float kEnemyStopX = -2.4f;

// Moves its object left at a steady speed and starts it again at the right edge.
class DemoWalker : public engine::Behaviour {
public:
    DemoWalker(float speed, float fromX, float toX) : m_speed(speed), m_fromX(fromX), m_toX(toX) {}

    void Update() override {
        Vector3 position = transform()->position();
        position.x += m_speed * engine::Time::deltaTime();
        const bool leftward = m_speed < 0.0f;
        if (leftward ? position.x < m_toX : position.x > m_toX) position.x = m_fromX;
        transform()->SetPosition(position);
    }

private:
    float m_speed;
    float m_fromX;
    float m_toX;
};

// The HUD of the demo, drawn on the screen overlay: coins, wave progress, skills,
// boosters and the buy button.
class DemoHud : public engine::Behaviour, public engine::OverlayDrawer {
public:
    void OnEnable() override { engine::ScreenOverlay::Add(this, 0); }
    void OnDisable() override { engine::ScreenOverlay::Remove(this); }
    void OnDestroy() override { engine::ScreenOverlay::Remove(this); }

    void DrawOverlay(engine::RenderCanvas& canvas) override {
        const float top = static_cast<float>(canvas.height());
        const Color white = Color::white();
        const Color ink = Color::FromBytes(59, 42, 32);
        canvas.DrawSprite("hud_bar", {0.0f, top - 110.0f}, {540.0f, 110.0f});
        canvas.DrawSprite("pill", {12.0f, top - 62.0f}, {170.0f, 48.0f});
        canvas.DrawSprite("coin", {14.0f, top - 64.0f}, {52.0f, 52.0f});
        canvas.DrawText("12.5K", {76.0f, top - 38.0f}, 30.0f, white, engine::TextAnchor::MiddleLeft, true, ink);

        canvas.DrawText("WAVE 3/10", {360.0f, top - 30.0f}, 24.0f, white, engine::TextAnchor::MiddleCenter, true, ink);
        canvas.DrawSprite("bar_back", {260.0f, top - 70.0f}, {200.0f, 28.0f});
        const float progress = 0.35f + 0.3f * std::fmod(static_cast<float>(engine::Time::time()) * 0.1f, 1.0f);
        canvas.DrawSprite("bar_fill", {260.0f, top - 70.0f}, {200.0f * progress, 28.0f}, white, 0.0f,
                          engine::SpriteRegion{{0.0f, 0.0f}, {progress, 1.0f}});
        canvas.DrawSprite("chest", {474.0f, top - 84.0f}, {60.0f, 52.0f});
        canvas.DrawText("2", {522.0f, top - 80.0f}, 22.0f, white, engine::TextAnchor::MiddleCenter, true, ink);

        const char* skills[] = {"skill_freeze", "skill_fireball", "skill_missile", "skill_slow"};
        for (int i = 0; i < 4; ++i) {
            const Vector2 at{14.0f + 62.0f * static_cast<float>(i), 14.0f};
            canvas.DrawSprite(skills[i], at, {58.0f, 58.0f});
            canvas.DrawText(std::to_string(i + 1), {at.x + 50.0f, at.y + 10.0f}, 20.0f, white,
                            engine::TextAnchor::MiddleCenter, true, ink);
        }
        canvas.DrawSprite("button_green", {276.0f, 8.0f}, {180.0f, 68.0f});
        canvas.DrawText("BUY", {330.0f, 44.0f}, 26.0f, white, engine::TextAnchor::MiddleCenter, true, ink);
        canvas.DrawSprite("coin", {362.0f, 26.0f}, {30.0f, 30.0f});
        canvas.DrawText("50", {412.0f, 42.0f}, 22.0f, white, engine::TextAnchor::MiddleCenter, true, ink);
        canvas.DrawSprite("delete_button", {466.0f, 8.0f}, {66.0f, 66.0f});
        canvas.DrawSprite("booster_double_damage", {190.0f, top - 150.0f}, {40.0f, 40.0f});
        canvas.DrawText("04:59", {234.0f, top - 130.0f}, 18.0f, white, engine::TextAnchor::MiddleLeft, true, ink);
        canvas.DrawSprite("booster_double_coin", {300.0f, top - 150.0f}, {40.0f, 40.0f});
        canvas.DrawText("12:30", {344.0f, top - 130.0f}, 18.0f, white, engine::TextAnchor::MiddleLeft, true, ink);
    }
};

void PlaceDemoUnits() {
    const int battleTypes[5] = {11, 8, 5, 3, 0};
    const int benchTypes[2][5] = {{1, 2, 4, 6, 7}, {9, 10, 0, 1, -1}};
    SceneArt::PlaceUnits(battleTypes, benchTypes);
}

void BuildEnemy(const char* kind, int lane, float x, float speed, float health) {
    const float y = DemoScene::kLaneY[lane] - 0.3f;
    GameObject* enemy = SceneArt::AddSprite(kind, kind, {x, y, 0.0f}, "Enemies", lane, SceneArt::kEnemyScale);
    enemy->AddComponent<DemoWalker>(-speed, kEnemyStartX, kEnemyStopX);
    SceneArt::AddSprite("Health Back", "hp_bar_back", {0.0f, 2.1f, 0.0f}, "Enemies", 20, 1.2f, enemy->transform());
    GameObject* fill = SceneArt::AddSprite("Health", "hp_bar_fill", {-0.42f * (1.0f - health), 2.1f, 0.0f}, "Enemies", 21, 1.2f,
                                 enemy->transform());
    fill->transform()->SetLocalScale({1.2f * health, 1.2f, 1.0f});
}

void BuildBattle() {
    BuildEnemy("enemy_grunt", 0, 2.2f, 0.8f, 0.9f);
    BuildEnemy("enemy_runner", 1, 0.6f, 1.6f, 0.6f);
    BuildEnemy("enemy_brute", 2, 3.4f, 0.5f, 1.0f);
    BuildEnemy("enemy_armored", 3, 1.2f, 0.4f, 0.8f);
    BuildEnemy("enemy_bomber", 4, 2.8f, 0.7f, 0.5f);
    BuildEnemy("enemy_warlord", 2, 5.6f, 0.3f, 1.0f);
    const char* bullets[5] = {"bullet_heavy", "rocket", "bullet_laser", "bullet", "bullet"};
    for (int lane = 0; lane < 5; ++lane) {
        for (int i = 0; i < 2; ++i) {
            GameObject* bullet = SceneArt::AddSprite("Bullet", bullets[lane],
                                           {-2.4f + 2.1f * static_cast<float>(i) + 0.4f * static_cast<float>(lane),
                                            DemoScene::kLaneY[lane] + 0.3f, 0.0f},
                                           "Bullets", 0, 1.5f);
            bullet->AddComponent<DemoWalker>(6.0f, -2.6f, 5.8f);
        }
    }
    SceneArt::AddSprite("Impact", "impact", {1.8f, DemoScene::kLaneY[0] + 0.6f, 0.0f}, "Effects");
    SceneArt::AddSprite("Death", "death_puff", {4.2f, DemoScene::kLaneY[3] + 0.4f, 0.0f}, "Effects", 0, 1.1f);
    SceneArt::AddSprite("Coin", "coin", {4.6f, DemoScene::kLaneY[3] + 0.1f, 0.0f}, "Effects", 1, 1.1f);
    SceneArt::AddSprite("Explosion", "explosion", {3.8f, DemoScene::kLaneY[4] + 0.5f, 0.0f}, "Effects", 0, 0.9f);
}

}  // namespace

void DemoScene::Register() {
    engine::SceneManager::RegisterScene(std::string(kName), [] { Build(); });
}

void DemoScene::Build() {
    SceneArt::BuildCamera();
    SceneArt::BuildBoard();
    PlaceDemoUnits();
    BuildBattle();
    GameObject::Create("HUD")->AddComponent<DemoHud>();
}

}  // namespace Corvane::Brasswing
