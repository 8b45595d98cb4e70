/*
 * Builds a small skill level without the project's data, for the skill tests to run in.
 * DefaultSkillAssets supplies the skills and projectiles, and Build turns them into templates,
 * pools and a manager with its controllers. Strings tie these together: a rain's pool key, a
 * projectile's key and a pool's id must be equal for a rain to find its projectiles. Tests then
 * place enemies with MakeEnemy and watch flying projectiles through ActiveBullets.
 */
#include "tests/skills/SkillsTestKit.h"

#include "engine/core/Time.h"

namespace test {

using namespace Corvane::Brasswing;

void SoundRecorder::PlaySound(std::string_view clipName) {
    // The name arrives as a view, so it is copied to stay valid after the call.
    played.push_back({std::string(clipName), engine::Time::time()});
}

void SkillsTest::SetUp() {
    HeadlessTest::SetUp();
    // The state is static and may still hold the end of a level from an earlier test.
    GameController::state = GameState::Playing;
    SkillSounds::Install(&sounds);
}

void SkillsTest::TearDown() {
    // Removes the pointer to the fixture's recorder before the recorder is destroyed.
    SkillSounds::Install(nullptr);
    HeadlessTest::TearDown();
}

CollectedSkillAssets DefaultSkillAssets() {
    using Assets = CollectedSkillAssets;
    Assets made;
    // For skills that have no projectiles. The sound name is derived from the icon, so "slow"
    // gives "slow_sound" and each of these skills can be told apart by its clip.
    auto plain = [](float timeTrigger, float cooldownTime, const char* icon) {
        auto stat = std::make_shared<SkillCollectedSO>();
        stat->timeTrigger = timeTrigger;
        stat->cooldownTime = cooldownTime;
        stat->capacity = 3;
        stat->skillIcon = icon;
        stat->triggerSoundFx = std::string(icon) + "_sound";
        return stat;
    };
    auto rain = [](const char* key, const char* icon) {
        auto stat = std::make_shared<RainOfBulletSO>();
        stat->timeTrigger = 1.0f;
        stat->cooldownTime = 2.0f;
        stat->capacity = 3;
        stat->skillIcon = icon;
        stat->numberOfBullet = 5;
        stat->damage = 100;
        stat->damageMissRange = 0.0f;
        stat->bulletPoolKey = key;
        return stat;
    };
    // Uses the same layer that MakeEnemy gives its enemies; with another one the rains would find
    // no target.
    const Assets::RainScan scan{kSkillEnemyLayer, {0.0f, 0.0f}, 10.0f, {{0.0f, 8.0f}}};
    made.skills = {
        {SkillCollectedType::FreezeAllEnemy, plain(5.0f, 10.0f, "freeze"), std::nullopt},
        {SkillCollectedType::RainOfFireball, rain("fireball", "fire"), scan},
        {SkillCollectedType::RainOfMissile, rain("missile", "missile"), scan},
        {SkillCollectedType::ReduceHaftMovement, plain(5.0f, 10.0f, "slow"), std::nullopt},
    };
    Assets::Bullet fireball;
    fireball.key = "fireball";
    fireball.kind = Assets::BulletKind::Fireball;
    fireball.minSpeed = 10.0f;
    fireball.maxSpeed = 11.0f;
    fireball.hitPoolKey = "hit";
    fireball.colliderRadius = 0.2f;
    fireball.lifetime = 10.0f;
    // Starts as a copy, so the missile shares the fireball's hit effect, collider radius and
    // lifetime, and just the differences are set below.
    Assets::Bullet missile = fireball;
    missile.key = "missile";
    missile.kind = Assets::BulletKind::Missile;
    missile.minSpeed = 6.0f;
    missile.maxSpeed = 7.0f;
    missile.mass = 0.1f;
    made.bullets = {fireball, missile};
    return made;
}

void SkillsTest::Build() {
    {
        // The scope ends with this block, so everything is in place, with its references set,
        // before the first frame runs.
        engine::ConstructionScope construction;
        engine::GameObject::Create("Dispatcher")->AddComponent<Corvane::ActionEventDispatcher::ActionEventDispatcher>();
        // The lambda keeps its own copy of the bullet, because the template may be used long after
        // the loop has ended.
        for (const Assets::Bullet& bullet : assets.bullets)
            engine::Templates::Register(
                bullet.key, [bullet](engine::GameObject& root) { SkillBulletPrefabs::Build(root, bullet); });
        // Each hit effect counts into this fixture's hitEffects, so the template must not be used
        // once the fixture is gone.
        engine::Templates::Register("hit",
                                    [this](engine::GameObject& root) { root.AddComponent<EnableCounter>(hitEffects); });
        auto pooler = std::make_shared<Corvane::Vessik::ObjectPooler>();
        pooler->id = "skills";
        // One key serves as pool name, id and template name. Two copies at the start are fewer
        // than the five projectiles of a rain.
        for (const std::string key : {"fireball", "missile", "hit"}) {
            Corvane::Vessik::Pool pool;
            pool.poolName = key;
            pool.id = key;
            pool.templateObject = key;
            pool.startingQuantity = 2;
            pooler->pools.push_back(pool);
        }
        engine::GameObject::Create("Pools")->AddComponent<Corvane::Vessik::PoolersManager>()->objectPoolers = {pooler};
        manager = SkillPrefabs::Build(assets);
    }
    // The pool's own set-up enables each copy once.
    hitEffects = 0;
    RunFrames(1);
}

HitRecorder* SkillsTest::MakeEnemy(float x, float y) {
    engine::ConstructionScope construction;
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->SetTag(std::string(engine::EnumName(GameTag::Enemy)));
    enemy->SetLayer(kSkillEnemyLayer);
    enemy->transform()->SetPosition({x, y, 0.0f});
    // A kinematic body is not moved by gravity, so the enemy stays where the test put it.
    enemy->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    enemy->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return enemy->AddComponent<HitRecorder>();
}

std::vector<engine::GameObject*> SkillsTest::ActiveBullets(const std::string& key) const {
    std::vector<engine::GameObject*> active;
    auto* pools = Corvane::Vessik::PoolersManager::Ins();
    // Before Build there may be no pools, which reads as no projectiles.
    if (pools == nullptr) return active;
    for (const auto& item : pools->poolerItems()) {
        for (std::size_t index = 0; index < item.pooledObjects.size(); ++index) {
            engine::GameObject* copy = item.pooledObjects[index];
            // Idle copies stay in the pool's list, so being active is what marks a projectile as
            // flying.
            if (copy != nullptr && copy->activeSelf() && copy->name() == key) active.push_back(copy);
        }
    }
    return active;
}

}  // namespace test
