/*
 * Supplies the world that combat tests run in, built from code instead of the project's combat
 * file. SetUp prepares the stat assets, which a test may edit, and BuildWorld then registers
 * templates, creates the dispatcher, save data and catalog, and fills the pools from those
 * templates. After that, Release takes enemies from the pools, BuildShield gives them a target and
 * Count tallies posted events. The assets are shared by pointer with the built objects, so editing
 * one reaches copies that already exist. The fakes stand in for skills and boosters once a test
 * installs them.
 */
#pragma once

#include "combat/BundleReward.h"
#include "combat/ChestCollectable.h"
#include "combat/CoinCollectable.h"
#include "combat/CollectableManager.h"
#include "combat/CombatSeams.h"
#include "combat/Enemy.h"
#include "combat/EnemyAnimEvent.h"
#include "combat/EnemyBomb.h"
#include "combat/EnemyBonusReceiver.h"
#include "combat/EnemyMeleeWeapon.h"
#include "combat/EnemySkillAffected.h"
#include "combat/EnemySpawnSetup.h"
#include "combat/EnemyVisual.h"
#include "combat/FloatingDamage.h"
#include "combat/GameTag.h"
#include "combat/HealthBar.h"
#include "combat/Shield.h"
#include "combat/ShieldBonusReceiver.h"
#include "combat/ShieldDetection.h"
#include "combat/ShieldVisual.h"
#include "combat/SkillCollectable.h"
#include "data/DataGroup.h"
#include "data/GameConfigSO.h"
#include "data/SkillShopSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/ObjectPooler.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "tests/support/HeadlessTest.h"

#include <any>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

using Corvane::Brasswing::GameController;
using Corvane::Brasswing::GameState;

// The project's asset folder, as the test program was told.
inline std::filesystem::path AssetsFolder() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    // Without the variable, the path is relative, so the tests must then be started from the
    // folder that holds assets.
    return folder != nullptr ? folder : "assets";
}

inline constexpr int kEnemyLayer = 8;
inline constexpr int kShieldLayer = 9;
inline constexpr int kDeadLayer = 10;
// Layers are bit positions and masks are sets of bits: layer 9 becomes mask 512 and layer 8
// becomes 256. SetLayer takes the number, while probes and weapons take the mask.
inline constexpr int kShieldMask = 1 << kShieldLayer;
inline constexpr int kEnemyMask = 1 << kEnemyLayer;

// A skill controller the test switches by hand.
class FakeSkillController : public Corvane::Brasswing::ISkillController {
public:
    bool triggered = false;
    engine::Event<> onTrigger;
    engine::Event<> onStop;
    bool IsTriggered() const override { return triggered; }
    engine::Event<>& OnTrigger() override { return onTrigger; }
    engine::Event<>& OnStop() override { return onStop; }
    void Trigger() {
        // The flag changes before the event fires, so a listener that asks IsTriggered during the
        // call already sees the new state. Stop keeps the same order.
        triggered = true;
        onTrigger.Invoke();
    }
    void Stop() {
        triggered = false;
        onStop.Invoke();
    }
};

// Stands in for the player's collected skills. It hands out two controllers that a test triggers
// by hand and logs each skill that is added.
class FakeCollectedSkills : public Corvane::Brasswing::ICollectedSkills {
public:
    FakeSkillController freeze;
    FakeSkillController slow;
    std::vector<Corvane::Brasswing::SkillCollectedType> added;
    Corvane::Brasswing::ISkillController* GetSkillController(Corvane::Brasswing::SkillCollectedType type) override {
        using Corvane::Brasswing::SkillCollectedType;
        // Only these two types have a controller; for others the caller gets null.
        if (type == SkillCollectedType::FreezeAllEnemy) return &freeze;
        if (type == SkillCollectedType::ReduceHaftMovement) return &slow;
        return nullptr;
    }
    void AddSkill(Corvane::Brasswing::SkillCollectedType type, int amount) override {
        // One entry per unit, so adding 3 of a type makes the list 3 longer, and an amount of 0 or
        // less adds nothing.
        for (int i = 0; i < amount; ++i) added.push_back(type);
    }
    std::string SkillIconName(Corvane::Brasswing::SkillCollectedType type) const override {
        return type == Corvane::Brasswing::SkillCollectedType::FreezeAllEnemy ? "skill_freeze" : "";
    }
};

// Both boosters are off until a test sets the flag, and each query reads the flag afresh, so it
// can be switched in the middle of a fight.
class FakeBoosters : public Corvane::Brasswing::ICombatBoosters {
public:
    bool doubleCoin = false;
    bool invincible = false;
    bool IsDoubleEnemyCoinActive() const override { return doubleCoin; }
    bool IsInvincibleShieldActive() const override { return invincible; }
};

// Something that can be hurt and remembers every hit.
class DamageRecorder : public engine::Behaviour, public Corvane::Brasswing::IDamageable {
public:
    std::vector<float> hits;
    void TakeDamage(float damage) override { hits.push_back(damage); }
};

// Counts how often copies of one effect template are enabled (taken from the pool).
class SpawnCounter : public engine::Behaviour {
public:
    explicit SpawnCounter(int& counter) : m_counter(counter) {}
    void OnEnable() override { ++m_counter; }

private:
    // Points into the fixture's effectsEnabled map, whose elements stay in place when other keys
    // are added. The counter has to outlive the component.
    int& m_counter;
};

// The enemy properties that tests vary; MakeStat fixes the rest. The defaults describe a melee
// enemy with 100 hp that skills can affect.
struct EnemyRecipe {
    float hp = 100.0f;
    float damage = 10.0f;
    float moveSpeed = 1.0f;
    float attackSpeed = 1.0f;
    int coinBonusMultier = 1;
    float probeDistance = 1.0f;
    bool bomb = false;
    bool skillAffected = true;
};

// The world of a fight: dispatcher, save data, catalog, pools of drops and widgets, the
// project's enemy animations, and the level Playing.
class CombatTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Preferences live in memory and are replaced for each test, so nothing saved by one test
        // reaches the next or the disk.
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        controller = engine::AnimatorController::Load(AssetsFolder() / "animators" / "enemy.json");
        coinStat = std::make_shared<Corvane::Brasswing::CollectableSO>();
        // The upper bound is not reached, so 1 to 2 always gives 1 and amounts can be checked
        // exactly. The skill range of 3 to 4 gives 3 and the chest's coins, 10 to 11, give 10 in
        // the same way.
        coinStat->minBonus = 1;
        coinStat->maxBonus = 2;
        chestStat = std::make_shared<Corvane::Brasswing::CollectableSO>();
        chestStat->minBonus = 1;
        chestStat->maxBonus = 2;
        skillStat = std::make_shared<Corvane::Brasswing::CollectableSO>();
        skillStat->minBonus = 3;
        skillStat->maxBonus = 4;
        chestContents = std::make_shared<Corvane::Brasswing::BundleRewardSO>();
        chestContents->minCoinBonus = 10;
        chestContents->maxCoinBonus = 11;
        chestContents->minSkillBonus = 1;
        chestContents->maxSkillBonus = 3;
        chestContents->numberSkillBonus = 2;
        drops = std::make_shared<Corvane::Brasswing::CollectableGroupSO>();
        drops->collectableItems = {{"coin_drop", 1.0f}};
        // This state is static and outlives a test, so it is set again each time.
        GameController::state = GameState::Playing;
    }

    void TearDown() override {
        // Fakes are usually locals of the test body and are already gone here, so the seams are
        // emptied before the base class takes the world down. The type is spelled out because it
        // cannot be deduced from nullptr.
        Corvane::Brasswing::CombatSeams::CollectedSkills().Install<Corvane::Brasswing::ICollectedSkills>(nullptr);
        Corvane::Brasswing::CombatSeams::Boosters().Install<Corvane::Brasswing::ICombatBoosters>(nullptr);
        HeadlessTest::TearDown();
    }

    // Dispatcher, save data and catalog, then the pools (enemy kinds given as recipes);
    // everything wakes at the end.
    void BuildWorld(const std::map<std::string, EnemyRecipe>& enemies = {{"grunt", {}}}) {
        // Holds back waking until the function returns. Components can therefore be added first
        // and given their fields afterwards, as with the pool list on the last line.
        engine::ConstructionScope construction;
        engine::GameObject::Create("Dispatcher")->AddComponent<Corvane::ActionEventDispatcher::ActionEventDispatcher>();
        save = engine::GameObject::Create("SaveData")->AddComponent<Corvane::Brasswing::UserDataHandler>();
        catalog = engine::GameObject::Create("Catalog")->AddComponent<Corvane::Brasswing::DataGroup>();
        catalog->gameConfig = std::make_shared<Corvane::GameConfigSO>();
        catalog->gameConfig->openChestPrice = 50;
        catalog->skillShopData = std::make_shared<Corvane::Brasswing::SkillShopSO>();
        // Templates have to be registered before the pools wake, because the pools make their
        // starting copies from them.
        RegisterDropTemplates();
        for (const auto& entry : enemies) {
            // Named copies: clang cannot capture a structured binding.
            const auto& key = entry.first;
            const auto& recipe = entry.second;
            stats[key] = MakeStat(recipe);
            // The recipe is captured by value, since the map may be a temporary that ends with the
            // call. The stat is looked up only when a copy is built, and all copies of a kind
            // share the one object.
            engine::Templates::Register(
                key, [this, recipe, key](engine::GameObject& root) { BuildEnemy(root, recipe, stats[key]); });
        }
        auto pooler = std::make_shared<Corvane::Vessik::ObjectPooler>();
        pooler->id = "test";
        for (const std::string key :
             {"coin_drop", "chest_drop", "skill_drop", "hp_bar", "dmg_txt", "blast", "fx_appear", "fx_dead", "fx_hit"})
            pooler->pools.push_back(MakePool(key, 2));
        for (const auto& entry : enemies) pooler->pools.push_back(MakePool(entry.first, 1));
        auto* pools = engine::GameObject::Create("Pools")->AddComponent<Corvane::Vessik::PoolersManager>();
        pools->objectPoolers = {pooler};
    }

    // Uses one key as pool name, id and template name, so Spawn with that key leads to the
    // template registered under it.
    static Corvane::Vessik::Pool MakePool(const std::string& key, int quantity) {
        Corvane::Vessik::Pool pool;
        pool.poolName = key;
        pool.id = key;
        pool.templateObject = key;
        pool.startingQuantity = quantity;
        return pool;
    }

    static std::shared_ptr<Corvane::Brasswing::EnemyStatSO> MakeStat(const EnemyRecipe& recipe) {
        auto stat = std::make_shared<Corvane::Brasswing::EnemyStatSO>();
        stat->id = "enemy";
        stat->hp = recipe.hp;
        stat->damage = recipe.damage;
        // Spread and growth are zero, so a test can expect exactly the numbers in its recipe.
        stat->damageMissRange = 0.0f;
        stat->moveSpeed = recipe.moveSpeed;
        stat->attackSpeed = recipe.attackSpeed;
        stat->minAttackSpeed = 0.0f;
        stat->coinBonusMultier = recipe.coinBonusMultier;
        stat->hpUpRate = 0.0f;
        stat->damageUp = 0.0f;
        stat->attackSpeedUp = 0.0f;
        return stat;
    }

    // Each template reads the fixture's stat pointer when a copy is built. Changing a field of
    // coinStat later reaches existing copies, but pointing coinStat at a new object does not.
    void RegisterDropTemplates() {
        using namespace Corvane::Brasswing;
        engine::Templates::Register(
            "coin_drop", [this](engine::GameObject& root) { root.AddComponent<CoinCollectable>()->SetStat(coinStat); });
        engine::Templates::Register("chest_drop", [this](engine::GameObject& root) {
            root.AddComponent<ChestCollectable>()->SetStat(chestStat);
            root.AddComponent<BundleReward>()->SetRewardStat(chestContents);
        });
        engine::Templates::Register("skill_drop", [this](engine::GameObject& root) {
            root.AddComponent<SkillCollectable>()->SetStat(skillStat);
        });
        engine::Templates::Register("hp_bar", [](engine::GameObject& root) {
            engine::GameObject* fill = engine::GameObject::Create("Fill", root.transform());
            root.AddComponent<HealthBar>()->SetFill(fill->transform(), 1.0f);
        });
        engine::Templates::Register("dmg_txt", [](engine::GameObject& root) {
            root.AddComponent<engine::TextMesh>();
            root.AddComponent<FloatingDamage>();
        });
        // The effects have no visuals, just a counter each. The count includes enables from the
        // pool's own set-up, so compare it with an earlier reading instead of with zero.
        for (const std::string key : {"blast", "fx_appear", "fx_dead", "fx_hit"}) {
            engine::Templates::Register(
                key, [this, key](engine::GameObject& root) { root.AddComponent<SpawnCounter>(effectsEnabled[key]); });
        }
    }

    // Assembles one enemy copy: the body and its behaviours on the root, a Probe child that looks
    // for the shield, and a Weapon child of the kind the recipe asks for.
    void BuildEnemy(engine::GameObject& root, const EnemyRecipe& recipe,
                    std::shared_ptr<Corvane::Brasswing::EnemyStatSO> stat) {
        using namespace Corvane::Brasswing;
        root.SetTag(std::string(engine::EnumName(GameTag::Enemy)));
        root.SetLayer(kEnemyLayer);
        root.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        root.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        root.AddComponent<engine::Animator>(controller);
        auto* enemy = root.AddComponent<Enemy>();
        enemy->SetStat(stat);
        // The dead layer lies outside kEnemyMask, so an enemy moved there no longer matches
        // queries made with that mask.
        enemy->SetLayers(kEnemyLayer, kDeadLayer);
        root.AddComponent<EnemyVisual>()->Configure({"fx_appear", "dmg_txt", "hp_bar", "fx_dead"}, {0.0f, 1.0f, 0.0f},
                                                    engine::Vector3::one());
        root.AddComponent<EnemyBonusReceiver>();
        if (recipe.skillAffected) root.AddComponent<EnemySkillAffected>();
        root.AddComponent<CollectableManager>()->SetDataSO(drops);
        root.AddComponent<EnemyAnimEvent>();
        engine::GameObject* probe = engine::GameObject::Create("Probe", root.transform());
        probe->AddComponent<ShieldDetection>()->Configure(kShieldMask, recipe.probeDistance, {});
        engine::GameObject* weapon = engine::GameObject::Create("Weapon", root.transform());
        // Both weapon kinds are reached through their base type, so the shared settings below are
        // written once for either.
        EnemyWeapon* arm = nullptr;
        if (recipe.bomb) {
            auto* bomb = weapon->AddComponent<EnemyBomb>();
            bomb->SetExplosionVfxPool("blast");
            arm = bomb;
        } else {
            arm = weapon->AddComponent<EnemyMeleeWeapon>();
        }
        arm->shieldLayer = kShieldMask;
        arm->searchRadius = 1.5f;
    }

    // A shield at x = 0 with a tall box, on the shield layer.
    Corvane::Brasswing::Shield* BuildShield(float durability = 100.0f) {
        using namespace Corvane::Brasswing;
        // A scope of its own, because BuildWorld's has closed by now: the shield wakes only after
        // its stat, collider and effect are in place.
        engine::ConstructionScope construction;
        shieldStat = std::make_shared<ShieldStatSO>();
        shieldStat->id = "shield";
        shieldStat->durability = durability;
        shieldStat->maxLevel = 5;
        shieldStat->repairPrice = 100;
        shieldStat->repairPriceUp = 10;
        shieldStat->upgradePrice = 130;
        shieldStat->upgradePriceUp = 20;
        shieldStat->durabilityUp = 50.0f;
        engine::GameObject* object = engine::GameObject::Create("Shield");
        object->SetLayer(kShieldLayer);
        // The box spans y from -3 to 3, so an enemy moved somewhat off the lane still meets it.
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 6.0f});
        object->AddComponent<ShieldBonusReceiver>();
        object->AddComponent<ShieldVisual>()->SetGetHitVfx("fx_hit");
        auto* shield = object->AddComponent<Shield>();
        shield->SetShieldStat(shieldStat);
        return shield;
    }

    // An enemy from its pool at (x, 0), set up as the level sets up a released enemy.
    Corvane::Brasswing::Enemy* Release(const std::string& key = "grunt", float x = 3.0f) {
        engine::GameObject* object =
            Corvane::Vessik::PoolersManager::Ins()->Spawn(Corvane::Vessik::PoolerTarget::NONE, key, {x, 0.0f, 0.0f});
        // Null when the pool gave nothing, for example for a key that BuildWorld was not given.
        // Tests that use the result directly rely on the key being right.
        if (object == nullptr) return nullptr;
        Corvane::Brasswing::EnemySpawnSetup setup;
        setup.InitSpawnedEnemy(*object);
        return object->GetComponent<Corvane::Brasswing::Enemy>();
    }

    // Counts the posts of an event id.
    template <typename Id>
    int& Count(Id id) {
        // Counters are stored by the bare name of the enum value, so equal names from different
        // enums share one. Call this once per id and keep the reference: each call adds another
        // listener, and with two of them every post counts twice.
        const std::string name(engine::EnumName(id));
        // A map keeps its elements in place as it grows, so neither the returned reference nor the
        // listener's goes stale when more events are counted.
        int& counter = counts[name];
        Corvane::ActionEventDispatcher::ActionManagerExtension::RegisterActionEvent(
            nullptr, id, [&counter](const std::any&) { ++counter; });
        return counter;
    }

    std::shared_ptr<const engine::AnimatorController> controller;
    std::shared_ptr<Corvane::Brasswing::CollectableSO> coinStat;
    std::shared_ptr<Corvane::Brasswing::CollectableSO> chestStat;
    std::shared_ptr<Corvane::Brasswing::CollectableSO> skillStat;
    std::shared_ptr<Corvane::Brasswing::BundleRewardSO> chestContents;
    std::shared_ptr<Corvane::Brasswing::CollectableGroupSO> drops;
    std::shared_ptr<Corvane::Brasswing::ShieldStatSO> shieldStat;
    std::map<std::string, std::shared_ptr<Corvane::Brasswing::EnemyStatSO>> stats;
    std::map<std::string, int> counts;
    // Enables of each effect's copies, the pool's own set-up included.
    std::map<std::string, int> effectsEnabled;
    // The world owns these two objects. They are null until BuildWorld runs; a fixture with its
    // own set-up has to fill in whichever it needs.
    Corvane::Brasswing::UserDataHandler* save = nullptr;
    Corvane::Brasswing::DataGroup* catalog = nullptr;
};

}  // namespace test
