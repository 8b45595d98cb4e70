/*
 * Assembles a unit from child objects for body, gun and number, then adds the components on the
 * root that refer to them. Register stores one builder per gun under its pool key, and the builder
 * calls BuildUnit with the gun's index as its type. That index also selects the authored entry and
 * the gun's picture, so the order of the gun list matters. The parts come before the root's
 * controller and board item because both are given pointers to them.
 */
#include "prefabs/UnitPrefabs.h"

#include "board/GunNumberUI.h"
#include "board/NodeItem.h"
#include "combat/ChickenController.h"
#include "combat/GunBonusReceiver.h"
#include "combat/GunController.h"
#include "combat/GunVisual.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "prefabs/BoardArt.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

namespace {

constexpr const char* kUnitLayer = "Gameplay";
constexpr const char* kChickenAnimator = "Chicken";

engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>(engine::SpriteCatalog::Get(sprite));
    renderer->SetSortingLayerName(kUnitLayer);
    // Units use order 0 for the body and 1 for the gun, which keeps the gun in front within the
    // same layer.
    renderer->SetSortingOrder(order);
    return renderer;
}

GunController* BuildGun(engine::GameObject& root, int type, std::shared_ptr<GunStatSO> stat,
                        const UnitAssets::Unit& authored, const UnitAssets& assets) {
    engine::GameObject* gunObject = engine::GameObject::Create("Gun", root.transform());
    gunObject->transform()->SetLocalPosition({assets.gunPosition.x, assets.gunPosition.y, 0.0f});
    gunObject->transform()->SetLocalScale({assets.gunScale, assets.gunScale, 1.0f});
    // The type is padded to two digits: type 3 uses "gun_03" and type 12 uses "gun_12".
    AddSprite(*gunObject, fmt::format("gun_{:02d}", type), 1);
    std::vector<engine::Transform*> muzzles;
    // Muzzles are children of the gun, so its scale applies to their offsets: at a gun scale of
    // 0.5, a muzzle at x = 0.4 sits 0.2 from the gun's origin in the root's units.
    for (const engine::Vector2& point : authored.muzzles) {
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", gunObject->transform());
        muzzle->transform()->SetLocalPosition({point.x, point.y, 0.0f});
        muzzles.push_back(muzzle->transform());
    }
    auto* gun = gunObject->AddComponent<GunController>();
    gun->SetStat(std::move(stat));
    gun->SetShootingPoints(muzzles);
    gun->SetBulletPoolKey(authored.bulletPool);
    gunObject->AddComponent<GunBonusReceiver>();
    auto* visual = gunObject->AddComponent<GunVisual>();
    visual->SetKickBack(authored.kickBack, authored.kickBackMulti, authored.yKickback);
    visual->SetImpactVfxPoolKey(authored.impactPool);
    return gun;
}

GunNumberUI* BuildNumber(engine::GameObject& root, const UnitAssets& assets) {
    engine::GameObject* label = engine::GameObject::Create("Number", root.transform());
    label->transform()->SetLocalPosition({assets.numberPosition.x, assets.numberPosition.y, 0.0f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetSize(0.62f);
    text->SetBold(true);
    text->SetColor(engine::Color::white());
    text->SetOutlineColor(engine::Color::FromBytes(59, 42, 32));
    text->SetSortingLayerName(kUnitLayer);
    auto* number = label->AddComponent<GunNumberUI>();
    // The same text object fills both roles, so the two pointers must be changed together.
    number->canvas = text;
    number->SetNumberText(text);
    return number;
}

}  // namespace

void UnitPrefabs::BuildUnit(engine::GameObject& root, int type, std::shared_ptr<GunStatSO> stat,
                            const UnitAssets& assets) {
    const UnitAssets::Unit* authored = assets.FindUnit(type);
    // Leaves the root without children or components when the type has no authored entry; Register
    // filters such types out beforehand.
    if (authored == nullptr) return;
    engine::GameObject* body = engine::GameObject::Create("Body", root.transform());
    // Scales the body alone: gun and number are its siblings under the root and keep their own
    // sizes.
    body->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    engine::SpriteRenderer* bodySprite = AddSprite(*body, "chicken_body", 0);
    GunController* gun = BuildGun(root, type, std::move(stat), *authored, assets);
    GunNumberUI* number = BuildNumber(root, assets);
    // The animator is optional: without a controller of this name the unit is still built, only
    // without animation.
    if (engine::AnimatorControllers::Has(kChickenAnimator))
        root.AddComponent<engine::Animator>(engine::AnimatorControllers::Get(kChickenAnimator));
    root.AddComponent<ChickenController>()->SetGunController(gun);
    auto* item = root.AddComponent<NodeItem>();
    item->dragOffset = {assets.dragOffset.x, assets.dragOffset.y, 0.0f};
    item->numberGUI = number;
    // The gun's renderer is the one BuildGun added through AddSprite, fetched again here because
    // BuildGun returns only the controller.
    item->SetSpriteRenderers({bodySprite, gun->gameObject()->GetComponent<engine::SpriteRenderer>()});
}

void UnitPrefabs::Register(const GunShopSO& guns, std::shared_ptr<const UnitAssets> assets) {
    if (!assets) return;
    for (std::size_t index = 0; index < guns.gunStats.size(); ++index) {
        const std::shared_ptr<GunStatSO> stat = guns.gunStats[index];
        // The type is the position in the list, so a skipped gun does not shift the others: if
        // entry 2 is null, entry 3 is still type 3.
        const int type = static_cast<int>(index);
        if (!stat || assets->FindUnit(type) == nullptr) continue;
        // The builder runs after Register has returned, so it holds shared pointers that keep the
        // gun's stat and the assets alive. BuildUnit receives its own copy of the stat pointer,
        // which it can move from without emptying the captured one.
        engine::Templates::Register(
            stat->poolKey, [type, stat, assets](engine::GameObject& root) { BuildUnit(root, type, stat, *assets); });
    }
}

}  // namespace Corvane::Brasswing
