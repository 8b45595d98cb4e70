/*
 * Checks the unit and bullet templates built from the project's assets, first as single copies and
 * then in play. The fixture loads sprites, animator controllers, catalog and unit assets, and
 * registers the templates under their pool keys. The first test instantiates templates directly
 * and compares them with the authored data. The other two start pools through StartPools, because
 * bullets are spawned and put away by pool key, and then run simulated time. Registration must
 * come before pooling, since a pool names its template by the same key.
 */
#include "prefabs/UnitPrefabs.h"

#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/ChickenController.h"
#include "combat/GunController.h"
#include "combat/GunVisual.h"
#include "combat/IDamageable.h"
#include "combat/Projectile.h"
#include "data/CatalogLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/render/SpriteCatalog.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ObjectPooler.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "prefabs/BulletPrefabs.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Corvane::Brasswing {
namespace {

namespace fs = std::filesystem;

// Stands in for an enemy: it keeps the damage of successive hits in order, so a test can check
// both how many landed and how strong they were.
class DamageRecorder : public engine::Behaviour, public IDamageable {
public:
    void TakeDamage(float damage) override { damages.push_back(damage); }
    std::vector<float> damages;
};

class UnitPrefabsTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        const fs::path folder(std::getenv("BRASSWING_ASSETS"));
        engine::SpriteCatalog::Load(folder / "sprites");
        engine::AnimatorControllers::LoadFolder(folder / "animators");
        // The catalog has to be loaded before the unit assets, because the number of gun stats
        // tells UnitAssets::Load how many units to expect.
        catalog = CatalogLoader::Load(folder);
        units = std::make_shared<const UnitAssets>(
            UnitAssets::Load(folder, static_cast<int>(catalog.gunShop->gunStats.size())));
        UnitPrefabs::Register(*catalog.gunShop, units);
        BulletPrefabs::Register(*units);
        engine::GameObject::Create("Dispatcher")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    }
    // Starts one pooler with a pool per key. The key serves as both pool id and template name, so
    // it must already be registered, and a pool begins with two copies.
    void StartPools(const std::vector<std::string>& keys) {
        auto pooler = std::make_shared<Vessik::ObjectPooler>();
        for (const std::string& key : keys) {
            Vessik::Pool pool;
            pool.id = key;
            pool.templateObject = key;
            pool.startingQuantity = 2;
            pooler->pools.push_back(pool);
        }
        engine::GameObject* object = engine::GameObject::Create("Pools");
        // The object is inactive while the component is added, so objectPoolers is filled in
        // before activation. Otherwise the manager would become active with no pools to start.
        object->SetActive(false);
        object->AddComponent<Vessik::PoolersManager>()->objectPoolers = {pooler};
        object->SetActive(true);
    }

    CatalogAssets catalog;
    std::shared_ptr<const UnitAssets> units;
};

// Walks the gun types by index. The same index selects the gun stat and the authored unit, so the
// two lists must stay in the same order.
TEST_F(UnitPrefabsTest, EveryGunTypeHasAUnitTemplateWithItsAuthoredGun) {
    for (std::size_t type = 0; type < catalog.gunShop->gunStats.size(); ++type) {
        SCOPED_TRACE(type);
        const auto& stat = catalog.gunShop->gunStats[type];
        engine::GameObject* unit = engine::Templates::Instantiate(stat->poolKey);
        ASSERT_NE(unit, nullptr);
        const auto* item = unit->GetComponent<NodeItem>();
        const auto* chicken = unit->GetComponent<ChickenController>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(chicken, nullptr);
        EXPECT_EQ(item->ChickenCtr(), chicken);
        EXPECT_EQ(item->SpriteRenderers().size(), 2u);
        ASSERT_NE(item->numberGUI.Get(), nullptr);
        const GunController* gun = chicken->GetGunController();
        ASSERT_NE(gun, nullptr);
        // This compares addresses, not values: the template's gun must point at the catalog's own
        // stat object, and an equal copy would fail.
        EXPECT_EQ(gun->Stat(), stat.get());
        const UnitAssets::Unit* authored = units->FindUnit(static_cast<int>(type));
        EXPECT_EQ(gun->BulletPoolKey(), authored->bulletPool);
        // The gun's transform has one child per authored muzzle, so a unit authored with two
        // muzzles must show a child count of 2.
        EXPECT_EQ(gun->transform()->childCount(), static_cast<int>(authored->muzzles.size()));
        const auto* visual = gun->gameObject()->GetComponent<GunVisual>();
        ASSERT_NE(visual, nullptr);
        EXPECT_FLOAT_EQ(visual->KickBackForce(), authored->kickBack);
        const auto* animator = unit->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasState("Idle", 0));
        EXPECT_TRUE(animator->HasState("Shoot", 0));
    }
}

// Runs the whole chain: a filled slot spawns the unit, the unit fires pooled bullets, and the
// bullets damage a target on the layer they look for.
TEST_F(UnitPrefabsTest, AUnitOnABattleSlotShootsRealBulletsIntoWhatStandsInFront) {
    const UnitAssets::Bullet* bullet = units->FindBullet(units->FindUnit(0)->bulletPool);
    // Firing needs more than the unit's pool: the bullet, its hit effect and the unit's impact
    // effect are spawned by key as well, so all four are started.
    StartPools({catalog.gunShop->gunStats[0]->poolKey, bullet->key, bullet->hitPool, units->FindUnit(0)->impactPool});
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->SetLayer(bullet->targetLayer);
    target->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    // Centred on x = 4, the box reaches from 3.75 to 4.25 and from y = -3 to 3, tall enough to
    // catch shots that leave a muzzle above or below the slot.
    target->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 6.0f});
    auto* recorder = target->AddComponent<DamageRecorder>();
    Node* slot = engine::GameObject::Create("Slot")->AddComponent<Node>();
    slot->CreateItem(0, catalog.gunShop->gunStats[0]->poolKey);
    ASSERT_EQ(slot->state, NodeState::Full);
    GameController::state = GameState::Playing;
    RunSeconds(3.0);
    const GunStatSO& stat = *catalog.gunShop->gunStats[0];
    ASSERT_GE(recorder->damages.size(), 2u);
    for (float damage : recorder->damages) {
        // Damage varies per shot, so only its range is checked. With damage 10 and a miss range of
        // 0.2, a hit must lie between 8 and 20, give or take 0.001 for float rounding.
        EXPECT_GE(damage, stat.damage * (1.0f - stat.damageMissRange) - 1e-3f);
        EXPECT_LE(damage, stat.damage * 2.0f + 1e-3f);
    }
}

// Nothing is placed in the bullet's way, so only its lifetime can end it. The copy is deactivated
// rather than destroyed, which is why the test can still read it afterwards.
TEST_F(UnitPrefabsTest, BulletsThatNeverHitEndThemselvesAndWaitFarAway) {
    const UnitAssets::Bullet& bullet = units->bullets.front();
    StartPools({bullet.key, bullet.hitPool});
    engine::GameObject* copy = Vessik::PoolersManager::Ins()->Spawn(Vessik::PoolerTarget::NONE, bullet.key, {});
    ASSERT_NE(copy, nullptr);
    copy->GetComponent<Projectile>()->Init(1.0f);
    RunSeconds(bullet.lifetime * 0.5);
    EXPECT_TRUE(copy->activeSelf());
    // The tolerance is the distance covered in a fifteenth of a second, which absorbs frame
    // stepping. With speed 15 and lifetime 2, x must be within 1 of 15.
    EXPECT_NEAR(copy->transform()->position().x, bullet.speed * bullet.lifetime * 0.5f, bullet.speed / 15.0f);
    // The second half gets an extra 0.1 s, so the total run is surely past the lifetime and not
    // just level with it.
    RunSeconds(bullet.lifetime * 0.5 + 0.1);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->position(), Projectile::kParkedPosition);
}

}  // namespace
}  // namespace Corvane::Brasswing
