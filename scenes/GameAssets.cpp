/*
 * Reads an asset folder into one GameAssets, in an order that lets later loaders check their names
 * against what earlier ones brought in. Sprites and animator controllers go into shared
 * registries, while the rest is kept in the returned object. References and CombatReferences wrap
 * the loaded data in predicates, which the loaders call to accept or reject a name. Once skills,
 * effects and sounds are all there, two last checks tie the first two to the sound library. A
 * failed check throws, so no half-filled GameAssets is returned.
 */
#include "scenes/GameAssets.h"

#include "data/CatalogLoader.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/ObjectPoolerLoader.h"
#include "ui/KeyHelpOverlay.h"

#include <algorithm>
#include <cstdlib>

namespace Corvane::Brasswing {
namespace {

// A skill whose sound is missing would be silent without a word.
void CheckSkillSounds(const std::filesystem::path& folder, const CollectedSkillAssets& skills,
                      const engine::SoundLibrary& library) {
    for (std::size_t index = 0; index < skills.skills.size(); ++index) {
        // Entries without a stat are passed over but still counted, so the index in the error is
        // the entry's real position in the list.
        if (!skills.skills[index].stat) continue;
        const std::string& name = skills.skills[index].stat->triggerSoundFx;
        // An empty name means the skill has no sound and is accepted.
        if (!name.empty() && !library.Has(name))
            throw engine::AssetError((folder / CollectedSkillAssets::kFileName).string(),
                                     "skills[" + std::to_string(index) + "].triggerSoundFx",
                                     "no sound named '" + name + "' in sounds/sounds.json");
    }
}

// An effect whose sound is missing would be silent without a word.
void CheckEffectSounds(const std::filesystem::path& folder, const VFXAssets& vfx, const engine::SoundLibrary& library) {
    // Unlike in the skills' check, an empty name gets no exemption here: each listed sound is
    // looked up. An effect with an empty list passes.
    for (std::size_t index = 0; index < vfx.effects.size(); ++index) {
        const auto& sounds = vfx.effects[index].sounds;
        for (std::size_t clip = 0; clip < sounds.size(); ++clip) {
            if (library.Has(sounds[clip])) continue;
            throw engine::AssetError((folder / VFXAssets::kFileName).string(),
                                     "effects[" + std::to_string(index) + "].sounds[" + std::to_string(clip) + "]",
                                     "no sound named '" + sounds[clip] + "' in sounds/sounds.json");
        }
    }
}

}  // namespace

GameAssets GameAssets::Load(const std::filesystem::path& folder) {
    GameAssets assets;
    assets.folder = folder;
    assets.display = engine::DisplaySettings::Load(folder / "display.json");
    // Needed before anything that checks pictures, because isKnownPicture asks this registry at
    // the moment it is called.
    engine::SpriteCatalog::Load(folder / "sprites");
    engine::AnimatorControllers::LoadFolder(folder / "animators");
    assets.poolers = Corvane::Vessik::ObjectPoolerLoader::Load(folder / "pools.json");
    assets.waves = std::make_shared<const Corvane::Vornhold::Vorn_WaveAssets>(Corvane::Vornhold::Vorn_WaveAssets::Load(
        folder / "waves", Corvane::Vornhold::Vorn_WaveAssets::KnownTo(assets.poolers)));
    // References copies the pools and waves as they are now, so both must be set already. Called
    // any earlier, its predicates would find an empty list and a null pointer and reject every
    // pool key and wave template.
    assets.catalog = Corvane::Brasswing::CatalogLoader::Load(folder, assets.References());
    assets.combat = std::make_shared<const Corvane::Brasswing::CombatAssets>(Corvane::Brasswing::CombatAssets::Load(
        folder / Corvane::Brasswing::CombatAssets::kFileName, assets.CombatReferences()));
    // Without a gun shop the unit assets are loaded for zero types.
    const int unitTypes = assets.catalog.gunShop ? static_cast<int>(assets.catalog.gunShop->gunStats.size()) : 0;
    assets.units = std::make_shared<const Corvane::Brasswing::UnitAssets>(Corvane::Brasswing::UnitAssets::Load(
        folder, unitTypes, assets.References().isKnownPoolKey, assets.References().isKnownPicture));
    assets.boosters = std::make_shared<const Corvane::Brasswing::BoosterAssets>(Corvane::Brasswing::BoosterAssets::Load(
        folder / Corvane::Brasswing::BoosterAssets::kFileName, assets.References().isKnownPicture));
    assets.board = Corvane::Brasswing::BoardAssets::Load(folder / Corvane::Brasswing::BoardAssets::kFileName);
    assets.sceneFlow =
        Corvane::Brasswing::SceneFlowAssets::Load(folder / Corvane::Brasswing::SceneFlowAssets::kFileName);
    // The predicate holds its own share of the combat assets. It accepts a name that is the id of
    // either a combat effect or an explosion, so combat must be loaded first.
    assets.vfx = std::make_shared<const VFXAssets>(
        VFXAssets::Load(folder / VFXAssets::kFileName, [combat = assets.combat](std::string_view name) {
            const auto named = [name](const auto& effect) { return effect.id == name; };
            return std::any_of(combat->effects.begin(), combat->effects.end(), named) ||
                   std::any_of(combat->explosions.begin(), combat->explosions.end(), named);
        }));
    assets.collectedSkills = std::make_shared<const CollectedSkillAssets>(
        CollectedSkillAssets::Load(folder / CollectedSkillAssets::kFileName,
                                   {assets.References().isKnownPoolKey, assets.References().isKnownPicture}));
    assets.audio = AudioAssets::Load(folder / "sounds");
    // Both checks wait until here because they need the sound library as well as the skills and
    // effects.
    CheckSkillSounds(folder, *assets.collectedSkills, *assets.audio->library);
    CheckEffectSounds(folder, *assets.vfx, *assets.audio->library);
    // After the sprites: the dialog layouts name sprites of the catalog.
    assets.dialogs = std::make_shared<const DialogTypesSO>(DialogTypesSO::Load(folder / DialogTypesSO::kFileName));
    assets.ads = std::make_shared<const AdAssets>(AdAssets::Load(folder / AdAssets::kFileName));
    // After the dialogs: every coin pack needs its price.
    assets.storeScreen =
        std::make_shared<const StoreScreenAssets>(StoreScreenAssets::Load(folder, assets.dialogs->coinPacks.get()));
    assets.keyHelp = engine::UiLayoutLoader::Read(folder / KeyHelpOverlay::kFileName);
    assets.shopLayouts = std::make_shared<const ShopLayouts>(ShopLayouts::Load(folder / ShopLayouts::kFileName));
    assets.hud = std::make_shared<const HudLayouts>(HudLayouts::Load(folder / "ui"));
    return assets;
}

// Reuses the pool and picture predicates of References and adds one for enemies, so it is of use
// only after the catalog is loaded.
CombatAssets::References GameAssets::CombatReferences() const {
    const CatalogReferences catalogReferences = References();
    CombatAssets::References references;
    references.isPoolKey = catalogReferences.isKnownPoolKey;
    references.isSprite = catalogReferences.isKnownPicture;
    // Captures this, unlike the predicates of References: it must not be called once this object
    // has been moved from or destroyed.
    references.isEnemy = [this](std::string_view id) { return catalog.FindEnemy(id) != nullptr; };
    return references;
}

CatalogReferences GameAssets::References() const {
    Corvane::Brasswing::CatalogReferences references;
    references.isKnownPicture = [](std::string_view picture) { return engine::SpriteCatalog::Contains(picture); };
    // The list is captured by value, so the predicate shares ownership of the poolers and does not
    // depend on this object's lifetime. Null entries are skipped, and a key is known as soon as
    // one pooler has it.
    references.isKnownPoolKey = [poolers = poolers](std::string_view key) {
        return std::any_of(poolers.begin(), poolers.end(),
                           [key](const auto& pooler) { return pooler && pooler->IsPoolerExist(key); });
    };
    references.isKnownWaveTemplate = [waveAssets = waves](std::string_view name) {
        return waveAssets && waveAssets->FindTemplate(name) != nullptr;
    };
    return references;
}

std::filesystem::path GameAssets::DefaultFolder() {
    // A variable that is set but empty counts as unset. Taken as a folder, it would make every
    // asset path relative to the working directory.
    if (const char* fromEnvironment = std::getenv("BRASSWING_ASSETS"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return BRASSWING_DEFAULT_ASSETS;
}

}  // namespace Corvane::Brasswing
