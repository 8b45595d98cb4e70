/*
 * Builds small combat scenes in code, so that a test can fire a gun at a target and read what was
 * hit. SetUp() registers the templates, StartPools() turns them into pools, and MakeUnit() and
 * MakeTarget() place the two sides of a fight. Shots are judged by the damage list of a target and
 * by the copies found in the pools. A test sets bulletSpeed and deactivateOnHit first, then starts
 * the pools, and only after that counts copies, because counting reads the pools pointer that
 * StartPools() fills.
 */
#pragma once

#include "combat/ChickenController.h"
#include "combat/GunBonusReceiver.h"
#include "combat/GunController.h"
#include "combat/GunVisual.h"
#include "combat/IDamageable.h"
#include "combat/IGunBoosters.h"
#include "combat/IUnitSlot.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/AutoDestroy.h"
#include "framework/ObjectPooler.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "tests/support/HeadlessTest.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing::test_kit {

// A plain target: a box collider that records every hit it takes.
class DamageRecorder : public engine::Behaviour, public IDamageable {
public:
    // Keeps one entry per hit in order of arrival, so a test can check the number of hits as well
    // as their sizes.
    void TakeDamage(float damage) override { damages.push_back(damage); }
    std::vector<float> damages;
};

// Both boosters start off, and a test flips the public flags at any time; the getters read them on
// each call.
class FakeBoosters : public IGunBoosters {
public:
    bool doubleDamage = false;
    bool doubleFireRate = false;
    bool IsDoubleGunDamageActive() const override { return doubleDamage; }
    bool IsDoubleGunFireRateActive() const override { return doubleFireRate; }
};

class FakeSlot : public engine::Behaviour, public IUnitSlot {
public:
    bool isStatic = false;
    bool IsStaticSlot() const override { return isStatic; }
};

// A world with the dispatcher and pools of a test bullet ("bullet"), its hit effect ("hit")
// and the muzzle flash ("impact"), and builders for guns, units and targets.
class CombatFixture : public test::HeadlessTest {
protected:
    // Used in two forms: MakeTarget() gives objects the layer number 9, while bullets get the mask
    // 1 << 9 = 512. Both derive from this constant, so changing it here keeps them matched.
    static constexpr int kTargetLayer = 9;
    static constexpr const char* kBullet = "bullet";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kImpact = "impact";

    void SetUp() override {
        HeadlessTest::SetUp();
        engine::GameObject::Create("Dispatcher")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
        // The lambda captures the fixture and reads bulletSpeed and deactivateOnHit when it runs,
        // not when it is registered. That is why a test can still change both after SetUp().
        engine::Templates::Register(kBullet, [this](engine::GameObject& root) {
            auto* bullet = root.AddComponent<Projectile>();
            bullet->SetSpeed(bulletSpeed);
            bullet->SetTargetLayer(1 << kTargetLayer);
            bullet->bodyHitPool = kHit;
            bullet->deactiveWhenHitted = deactivateOnHit;
        });
        // Hit effects end themselves, as the game's do.
        engine::Templates::Register(kHit, [](engine::GameObject& root) {
            // With disableOnly the effect is switched off after 0.05 seconds instead of being
            // destroyed, which leaves the copy in its pool for reuse.
            auto* end = root.AddComponent<AutoDestroy>();
            end->disableOnly = true;
            end->delay = 0.05f;
        });
        engine::Templates::Register(kImpact, [](engine::GameObject&) {});
    }
    void TearDown() override {
        // The boosters are installed through a static call, so they are not tied to this fixture.
        // Clearing them keeps a fake that belongs to one test from being reached by the next.
        GunBonusReceiver::InstallBoosters<IGunBoosters>(nullptr);
        HeadlessTest::TearDown();
    }

    // Creates the pools; bullets take the speed and hit rule set before.
    void StartPools(int startingQuantity = 1) {
        auto pooler = std::make_shared<Vessik::ObjectPooler>();
        pooler->id = "combat";
        // Each key serves both as the pool's id and as the name of its template, so a gun given
        // kBullet as pool key draws copies of the template registered under that name.
        for (const char* key : {kBullet, kHit, kImpact}) {
            Vessik::Pool pool;
            pool.id = key;
            pool.templateObject = key;
            pool.startingQuantity = startingQuantity;
            pooler->pools.push_back(pool);
        }
        engine::GameObject* object = engine::GameObject::Create("Pools");
        // The object is inactive while the component is added and given its poolers, so it becomes
        // active with the full list in place.
        object->SetActive(false);
        pools = object->AddComponent<Vessik::PoolersManager>();
        pools->objectPoolers = {pooler};
        object->SetActive(true);
    }

    // The defaults describe a plain gun: one bullet, a fireRate of 1 and no spread in damage. A
    // test then names only the values it is about.
    static std::shared_ptr<GunStatSO> Stat(float damage, float critRate, int bullets = 1, float fireRate = 1.0f,
                                           float missRange = 0.0f) {
        auto stat = std::make_shared<GunStatSO>();
        stat->damage = damage;
        stat->critRate = critRate;
        stat->numberOfBullets = bullets;
        stat->fireRate = fireRate;
        stat->damageMissRange = missRange;
        stat->thumb = "chicken_test";
        return stat;
    }

    // A unit: the chicken on the root, its gun (with bonus receiver and visual) as a child
    // with `muzzles` shooting points.
    struct Unit {
        engine::GameObject* root = nullptr;
        ChickenController* chicken = nullptr;
        GunController* gun = nullptr;
        GunVisual* visual = nullptr;
        std::vector<engine::Transform*> muzzles;
    };
    // Assembles the whole unit while its root is inactive and activates it as the last step, so
    // the gun already has its stat, shooting points and pool key by then. New setup steps belong
    // before that activation.
    Unit MakeUnit(std::shared_ptr<GunStatSO> stat, int muzzles = 1,
                  std::shared_ptr<const engine::AnimatorController> animator = nullptr) {
        Unit unit;
        unit.root = engine::GameObject::Create("Unit");
        unit.root->SetActive(false);
        engine::GameObject* gunObject = engine::GameObject::Create("Gun", unit.root->transform());
        unit.gun = gunObject->AddComponent<GunController>();
        gunObject->AddComponent<GunBonusReceiver>();
        unit.visual = gunObject->AddComponent<GunVisual>();
        unit.visual->SetImpactVfxPoolKey(kImpact);
        for (int i = 0; i < muzzles; ++i) {
            engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", gunObject->transform());
            // Muzzles share x = 0.5 and are stacked 0.2 apart in y, so three of them sit at y = 0,
            // 0.2 and 0.4 and their bullets can be told apart.
            muzzle->transform()->SetLocalPosition({0.5f, 0.2f * static_cast<float>(i), 0.0f});
            unit.muzzles.push_back(muzzle->transform());
        }
        unit.gun->SetStat(std::move(stat));
        unit.gun->SetShootingPoints(unit.muzzles);
        unit.gun->SetBulletPoolKey(kBullet);
        if (animator) unit.root->AddComponent<engine::Animator>(std::move(animator));
        unit.chicken = unit.root->AddComponent<ChickenController>();
        unit.root->SetActive(true);
        return unit;
    }

    // The default box is a thin, tall wall, 0.1 wide and 2 high. With damageable false the
    // collider and layer are still there, but the result is null because nothing records the hits.
    DamageRecorder* MakeTarget(engine::Vector2 centre, engine::Vector2 size = {0.1f, 2.0f}, bool damageable = true) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->SetLayer(kTargetLayer);
        object->transform()->SetPosition({centre.x, centre.y, 0.0f});
        object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return damageable ? object->AddComponent<DamageRecorder>() : nullptr;
    }

    // Counts copies in use by comparing object names with the template name, across all pools.
    // Empty entries are skipped.
    int ActiveCopies(const std::string& templateName) const {
        int count = 0;
        for (const auto& item : pools->poolerItems()) {
            for (std::size_t i = 0; i < item.pooledObjects.size(); ++i) {
                const engine::GameObject* copy = item.pooledObjects[i];
                if (copy && copy->activeInHierarchy() && copy->name() == templateName) ++count;
            }
        }
        return count;
    }
    // Counts pooled entries whether active or not, so a rise between two calls means that a pool
    // has grown.
    int Copies() const {
        std::size_t count = 0;
        for (const auto& item : pools->poolerItems()) count += item.pooledObjects.size();
        return static_cast<int>(count);
    }

    // Read by the bullet template as copies are built; existing copies keep the speed they got.
    float bulletSpeed = 0.0f;
    bool deactivateOnHit = true;
    Vessik::PoolersManager* pools = nullptr;
};

}  // namespace Corvane::Brasswing::test_kit
