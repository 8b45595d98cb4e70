/*
 * Builds two unlike groups of objects. The fight's effects, explosions, health bar and damage text
 * are templates: RegisterCombatEffects stores a copy of each record with its build function, which
 * dresses the root it is given when it runs. BuildBullet and BuildBattleEffects instead create
 * free-standing pictures at once. Effects, explosions and damage text carry a timed end; the
 * health bar has none, so nothing here puts it away.
 */
#include "prefabs/EffectPrefabs.h"

#include "combat/ExplosionController.h"
#include "combat/FloatingDamage.h"
#include "combat/HealthBar.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/TextMesh.h"
#include "framework/AutoDestroy.h"
#include "level/LoopingMover.h"
#include "prefabs/BoardArt.h"

namespace Corvane::Brasswing {

namespace {

// The bar's pictures are drawn for this scale; the authored width is the one at it.
constexpr float kHealthBarScale = 1.2f;

void EndAfter(engine::GameObject& root, float lifetime) {
    auto* end = root.AddComponent<AutoDestroy>();
    end->disableOnly = true;
    end->delay = lifetime;
}

}  // namespace

engine::GameObject* EffectPrefabs::BuildBullet(const char* sprite, float x, float y) {
    engine::GameObject* bullet = BoardArt::AddSprite("Bullet", sprite, {x, y, 0.0f}, "Bullets", 0, 1.5f);
    // Speed, then the two ends of the loop: the bullet may start at any x, but later passes run
    // the 8.4 units from -2.6 to 5.8.
    bullet->AddComponent<LoopingMover>(6.0f, -2.6f, 5.8f);
    return bullet;
}

void EffectPrefabs::BuildBattleEffects() {
    // Heights are offsets from a lane, so the pictures follow the layout: this one is at 5.6 + 0.6
    // = 6.2.
    BoardArt::AddSprite("Impact", "impact", {1.8f, BoardArt::kLaneY[0] + 0.6f, 0.0f}, "Effects");
    BoardArt::AddSprite("Death", "death_puff", {4.2f, BoardArt::kLaneY[3] + 0.4f, 0.0f}, "Effects", 0, 1.1f);
    // Order 1 draws the coin over the death puff, which lies just beside it on the same lane at
    // order 0.
    BoardArt::AddSprite("Coin", "coin", {4.6f, BoardArt::kLaneY[3] + 0.1f, 0.0f}, "Effects", 1, 1.1f);
    BoardArt::AddSprite("Explosion", "explosion", {3.8f, BoardArt::kLaneY[4] + 0.5f, 0.0f}, "Effects", 0, 0.9f);
}

void EffectPrefabs::BuildEffect(engine::GameObject& root, const CombatAssets::Effect& effect) {
    BoardArt::AddSprite("Picture", effect.sprite, {}, "Effects", 0, effect.scale, root.transform());
    EndAfter(root, effect.lifetime);
}

void EffectPrefabs::BuildExplosion(engine::GameObject& root, const CombatAssets::Explosion& explosion,
                                   int checkingMask) {
    // The damage radius doubles as the picture's scale, so the art grows with the area it stands
    // for: radius 2 draws the sprite at twice its size.
    BoardArt::AddSprite("Picture", explosion.sprite, {}, "Effects", 0, explosion.radius, root.transform());
    root.AddComponent<ExplosionController>()->Configure(checkingMask, explosion.radius, explosion.damage);
    EndAfter(root, explosion.lifetime);
}

void EffectPrefabs::BuildHealthBar(engine::GameObject& root, const CombatAssets::HealthBarWidget& widget) {
    // Orders 20 and 21 keep the bar above the enemies' own pictures, which use order 0 in a fight,
    // and the fill above its back.
    BoardArt::AddSprite("Back", "hp_bar_back", {}, "Enemies", 20, kHealthBarScale, root.transform());
    engine::GameObject* fill =
        BoardArt::AddSprite("Fill", "hp_bar_fill", {}, "Enemies", 21, kHealthBarScale, root.transform());
    auto* bar = root.AddComponent<HealthBar>();
    bar->SetFill(fill->transform(), widget.width);
    // An empty child marks a spot 0.3 above the bar; being a child, it moves along with the bar.
    engine::GameObject* point = engine::GameObject::Create("Damage Point", root.transform());
    point->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    bar->floatingDamagePoint = point->transform();
}

void EffectPrefabs::BuildDamageText(engine::GameObject& root, const CombatAssets::DamageTextWidget& widget) {
    auto* text = root.AddComponent<engine::TextMesh>();
    text->SetSize(widget.size);
    text->SetBold(true);
    text->SetColor(engine::Color::white());
    text->SetOutlineColor(engine::Color::black());
    text->SetSortingLayerName("Effects");
    text->SetSortingOrder(10);
    root.AddComponent<FloatingDamage>()->riseSpeed = widget.riseSpeed;
    EndAfter(root, widget.lifetime);
}

void EffectPrefabs::RegisterCombatEffects(const CombatAssets& assets) {
    for (const CombatAssets::Effect& effect : assets.effects)
        engine::Templates::Register(effect.id, [effect](engine::GameObject& root) { BuildEffect(root, effect); });
    // The mask holds the enemy layer alone, so an actor that has been moved to another layer is no
    // longer in it.
    const int actorMask = static_cast<int>(engine::LayerMask::Bit(assets.layers.enemy));
    for (const CombatAssets::Explosion& explosion : assets.explosions) {
        engine::Templates::Register(explosion.id, [explosion, actorMask](engine::GameObject& root) {
            BuildExplosion(root, explosion, actorMask);
        });
    }
    // Copies just this widget's record into the template, not the whole asset set.
    engine::Templates::Register(assets.healthBar.id,
                                [bar = assets.healthBar](engine::GameObject& root) { BuildHealthBar(root, bar); });
    engine::Templates::Register(assets.damageText.id,
                                [text = assets.damageText](engine::GameObject& root) { BuildDamageText(root, text); });
}

}  // namespace Corvane::Brasswing
