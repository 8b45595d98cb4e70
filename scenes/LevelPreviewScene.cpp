#include "scenes/LevelPreviewScene.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderCanvas.h"
#include "engine/render/ScreenOverlay.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "level/Vorn_WaveController.h"
#include "scenes/SceneArt.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;
using engine::GameObject;

constexpr float kFallbackSpeed = 1.0f;
constexpr float kShieldLineX = SceneArt::kShieldX + 0.7f;

bool g_finished = false;
bool g_levelRefused = false;

// A stand-in enemy: walks toward the shield while the level is being played.
class LaneWalker : public engine::Behaviour {
public:
    explicit LaneWalker(float speed) : m_speed(speed) {}
    void FixedUpdate() override {
        auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
        body->SetVelocity(GameController::IsPlaying() ? engine::Vector2{-m_speed, 0.0f} : engine::Vector2{});
    }

private:
    float m_speed;
};

// Where enemies leave the field: each one that reaches the line is counted as gone from
// its wave, as a death would be.
class ShieldLine : public engine::Behaviour, public engine::ITriggerListener {
public:
    int reached = 0;
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (other.gameObject()->GetComponent<LaneWalker>() == nullptr) return;
        ++reached;
        other.gameObject()->SetActive(false);
        ActionManagerExtension::PostActionEvent(this, EnemyAction::DIE);
    }
};

// Follows the level's events and tells them to the report.
class LevelReporter : public engine::Behaviour {
public:
    LevelReporter(LevelPreviewScene::ReportLine report, ShieldLine* line) : m_report(std::move(report)), m_line(line) {}

    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

    int waveNumber = 0;
    int waveCount = 0;
    Vornhold::Vorn_WaveController* wave = nullptr;

private:
    // Registers (or removes) every listener, so the two lists cannot drift apart.
    void Listen(bool on) {
        Toggle<&LevelReporter::OnStarting>(on, GameState::Starting);
        Toggle<&LevelReporter::OnWaveBegin>(on, GameplayAction::WAVE_BEGIN);
        Toggle<&LevelReporter::OnWavePassed>(on, GameplayAction::WAVE_PASSED);
        Toggle<&LevelReporter::OnCompleted>(on, GameState::Completed);
        Toggle<&LevelReporter::OnGameover>(on, GameState::Gameover);
    }
    template <auto Method, typename Id>
    void Toggle(bool on, Id id) {
        const ActionCallback callback = ActionCallback::Bind<Method>(this);
        if (on) ActionManagerExtension::RegisterActionEvent(this, id, callback);
        else ActionManagerExtension::RemoveActionEvent(this, id, callback);
    }
    static std::string LevelName() {
        const UserDataHandler* save = UserDataHandler::Ins();
        return fmt::format("level {}", (save ? save->curLevelId : 0) + 1);
    }
    void Say(const std::string& line) const {
        if (m_report) m_report(fmt::format("[{:6.1f} s] {}", engine::Time::time(), line));
    }

    void OnStarting(const std::any&) { Say(fmt::format("{} started", LevelName())); }
    void OnWaveBegin(const std::any& param) {
        wave = std::any_cast<Vornhold::Vorn_WaveController*>(param);
        waveCount = static_cast<int>(wave->waves.size());
        waveNumber = wave->CurrentWaveIndex() + 1;
        m_reachedAtWaveStart = m_line->reached;
        Say(fmt::format("wave {}/{} began", waveNumber, waveCount));
    }
    void OnWavePassed(const std::any&) {
        Say(fmt::format("wave {}/{} passed: {} enemies reached the shield line", waveNumber, waveCount,
                        m_line->reached - m_reachedAtWaveStart));
    }
    void OnCompleted(const std::any&) {
        const UserDataHandler* save = UserDataHandler::Ins();
        Say(fmt::format("level completed after {} waves; {} enemies in all; next level unlocked; coins {}", waveCount,
                        m_line->reached, save ? save->coin : 0));
        g_finished = true;
    }
    void OnGameover(const std::any&) {
        Say("level lost");
        g_finished = true;
    }

    LevelPreviewScene::ReportLine m_report;
    ShieldLine* m_line;
    int m_reachedAtWaveStart = 0;
};

// The level screen's top bar: coins, level and wave, and the wave's progress.
class PreviewHud : public engine::Behaviour, public engine::OverlayDrawer {
public:
    explicit PreviewHud(LevelReporter* reporter) : m_reporter(reporter) {}
    void OnEnable() override { engine::ScreenOverlay::Add(this, 0); }
    void OnDisable() override { engine::ScreenOverlay::Remove(this); }
    void OnDestroy() override { engine::ScreenOverlay::Remove(this); }

    void DrawOverlay(engine::RenderCanvas& canvas) override {
        const float top = static_cast<float>(canvas.height());
        const engine::Color white = engine::Color::white();
        const engine::Color ink = engine::Color::FromBytes(59, 42, 32);
        const UserDataHandler* save = UserDataHandler::Ins();
        canvas.DrawSprite("hud_bar", {0.0f, top - 110.0f}, {540.0f, 110.0f});
        canvas.DrawSprite("pill", {12.0f, top - 62.0f}, {170.0f, 48.0f});
        canvas.DrawSprite("coin", {14.0f, top - 64.0f}, {52.0f, 52.0f});
        canvas.DrawText(Helper::BigCurrencyFormat(save ? save->coin : 0), {76.0f, top - 38.0f}, 30.0f, white,
                        engine::TextAnchor::MiddleLeft, true, ink);
        const std::string title = g_finished ? "LEVEL COMPLETE"
                                  : m_reporter->waveCount > 0
                                      ? fmt::format("WAVE {}/{}", m_reporter->waveNumber, m_reporter->waveCount)
                                      : "GET READY";
        canvas.DrawText(title, {360.0f, top - 30.0f}, 24.0f, white, engine::TextAnchor::MiddleCenter, true, ink);
        const float progress =
            g_finished ? 1.0f : (m_reporter->wave ? std::clamp(m_reporter->wave->WaveProgress(), 0.0f, 1.0f) : 0.0f);
        canvas.DrawSprite("bar_back", {260.0f, top - 70.0f}, {200.0f, 28.0f});
        canvas.DrawSprite("bar_fill", {260.0f, top - 70.0f}, {200.0f * progress, 28.0f}, white, 0.0f,
                          engine::SpriteRegion{{0.0f, 0.0f}, {progress, 1.0f}});
    }

private:
    LevelReporter* m_reporter;
};

void BuildStandInEnemy(GameObject& root, const std::string& key, float speed) {
    SceneArt::AddSprite("Picture", key, {0.0f, 0.0f, 0.0f}, "Enemies", 0, SceneArt::kEnemyScale, root.transform());
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root.AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    root.AddComponent<LaneWalker>(speed);
}

void BuildStandInUnit(GameObject& root, const std::string& key) {
    SceneArt::AddSprite("Picture", "chicken_" + key.substr(key.size() - 2), {0.0f, 0.0f, 0.0f}, "Gameplay", 0,
                        SceneArt::kUnitScale, root.transform());
}

void RegisterStandIns(const GameAssets& assets) {
    for (const auto& pooler : assets.poolers) {
        for (const auto& pool : pooler->pools) {
            const std::string key = pool.templateObject;
            if (engine::Templates::Has(key)) continue;
            if (const auto enemy = assets.catalog.FindEnemy(key)) {
                const float speed = enemy->moveSpeed > 0.0f ? enemy->moveSpeed : kFallbackSpeed;
                engine::Templates::Register(key, [key, speed](GameObject& root) { BuildStandInEnemy(root, key, speed); });
            } else if (key.rfind("unit_", 0) == 0) {
                engine::Templates::Register(key, [key](GameObject& root) { BuildStandInUnit(root, key); });
            }
        }
    }
}

// Opens the level scene once the data scene's singletons have started (so the save
// data is loaded), after selecting the level asked for, if any, through the catalog.
class Boot : public engine::Behaviour {
public:
    explicit Boot(LevelPreviewScene::LevelChoice level) : m_level(level) {}
    void Start() override {
        if (m_level.number > 0 && !SelectLevel(m_level.number - 1)) {
            g_levelRefused = true;
            g_finished = true;
            engine::Application::Quit();
            return;
        }
        engine::SceneManager::LoadScene(LevelPreviewScene::kName);
    }

private:
    bool SelectLevel(int levelId) const {
        UserDataHandler* save = UserDataHandler::Ins();
        DataGroup* catalog = DataGroup::Ins();
        if (save == nullptr || catalog == nullptr) return false;
        if (m_level.unlockFirst) save->UpdateLevelUnlocked(levelId, true);
        bool selected = false;
        catalog->SelectLevel(nullptr, levelId, [&selected] { selected = true; });
        return selected;
    }

    LevelPreviewScene::LevelChoice m_level;
};

void BuildDataScene(const std::shared_ptr<const GameAssets>& assets, LevelPreviewScene::LevelChoice level) {
    GameObject::Create("Action Event Dispatcher")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    GameObject::Create("User Data")->AddComponent<UserDataHandler>();
    auto* catalog = GameObject::Create("Data Group")->AddComponent<DataGroup>();
    catalog->UseCatalog(assets->catalog);
    GameObject* pools = GameObject::Create("Poolers Manager");
    auto* manager = pools->AddComponent<Vessik::PoolersManager>();
    manager->objectPoolers = assets->poolers;
    // Copies live under the manager so they survive the switch to the level scene.
    for (const auto& pooler : manager->objectPoolers) {
        for (auto& pool : pooler->pools) pool.startingParent = pools->transform();
    }
    GameObject::Create("Boot")->AddComponent<Boot>(level);
}

void BuildLevelScene(const std::shared_ptr<const GameAssets>& assets, const LevelPreviewScene::ReportLine& report) {
    SceneArt::BuildCamera();
    SceneArt::BuildBoard();
    const int battle[5] = {1, 0, 2, 0, -1};
    const int bench[2][5] = {{0, 1, -1, -1, -1}, {-1, -1, -1, -1, -1}};
    SceneArt::PlaceUnits(battle, bench);

    GameObject* line = GameObject::Create("Shield Line");
    line->transform()->SetPosition({kShieldLineX, 2.4f, 0.0f});
    auto* trigger = line->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({0.3f, 8.0f});
    trigger->SetIsTrigger(true);
    auto* shieldLine = line->AddComponent<ShieldLine>();

    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    for (float laneY : SceneArt::kLaneY) {
        GameObject* point = GameObject::Create("Spawn Point");
        point->transform()->SetPosition({SceneArt::kLaneStartX, laneY - 0.3f, 0.0f});
        spawnPoints.emplace_back(point->transform());
    }
    auto* reporter = GameObject::Create("Level Reporter")->AddComponent<LevelReporter>(report, shieldLine);
    GameObject::Create("HUD")->AddComponent<PreviewHud>(reporter);
    auto* controller = GameObject::Create("Game Controller")->AddComponent<GameController>();
    controller->SetSpawnPoints(std::move(spawnPoints));
    controller->SetWaveAssets(assets->waves);
}

}  // namespace

void LevelPreviewScene::Register(std::shared_ptr<const GameAssets> assets, LevelChoice level, ReportLine report) {
    g_finished = false;
    g_levelRefused = false;
    RegisterStandIns(*assets);
    engine::SceneManager::RegisterScene(std::string(kDataScene), [assets, level] { BuildDataScene(assets, level); });
    engine::SceneManager::RegisterScene(std::string(kName),
                                        [assets, report = std::move(report)] { BuildLevelScene(assets, report); });
}

bool LevelPreviewScene::finished() { return g_finished; }

bool LevelPreviewScene::levelRefused() { return g_levelRefused; }

}  // namespace Corvane::Brasswing
