#include "scenes/GameAssets.h"

#include "data/CatalogLoader.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/render/SpriteCatalog.h"
#include "framework/ObjectPoolerLoader.h"

#include <algorithm>
#include <cstdlib>

namespace Corvane::Brasswing {

GameAssets GameAssets::Load(const std::filesystem::path& folder) {
    GameAssets assets;
    assets.folder = folder;
    assets.display = engine::DisplaySettings::Load(folder / "display.json");
    engine::SpriteCatalog::Load(folder / "sprites");
    engine::AnimatorControllers::LoadFolder(folder / "animators");
    assets.poolers = Corvane::Vessik::ObjectPoolerLoader::Load(folder / "pools.json");
    assets.waves = std::make_shared<const Corvane::Vornhold::Vorn_WaveAssets>(Corvane::Vornhold::Vorn_WaveAssets::Load(
        folder / "waves", Corvane::Vornhold::Vorn_WaveAssets::KnownTo(assets.poolers)));
    assets.catalog = Corvane::Brasswing::CatalogLoader::Load(folder, assets.References());
    assets.combat = std::make_shared<const Corvane::Brasswing::CombatAssets>(Corvane::Brasswing::CombatAssets::Load(
        folder / Corvane::Brasswing::CombatAssets::kFileName, assets.CombatReferences()));
    const int unitTypes = assets.catalog.gunShop ? static_cast<int>(assets.catalog.gunShop->gunStats.size()) : 0;
    assets.units = std::make_shared<const Corvane::Brasswing::UnitAssets>(Corvane::Brasswing::UnitAssets::Load(
        folder, unitTypes, assets.References().isKnownPoolKey, assets.References().isKnownPicture));
    assets.boosters = std::make_shared<const Corvane::Brasswing::BoosterAssets>(Corvane::Brasswing::BoosterAssets::Load(
        folder / Corvane::Brasswing::BoosterAssets::kFileName, assets.References().isKnownPicture));
    assets.board = Corvane::Brasswing::BoardAssets::Load(folder / Corvane::Brasswing::BoardAssets::kFileName);
    assets.collectedSkills = std::make_shared<const CollectedSkillAssets>(
        CollectedSkillAssets::Load(folder / CollectedSkillAssets::kFileName,
                                   {assets.References().isKnownPoolKey, assets.References().isKnownPicture}));
    // After the sprites: the dialog layouts name sprites of the catalog.
    assets.dialogs = std::make_shared<const DialogTypesSO>(DialogTypesSO::Load(folder / DialogTypesSO::kFileName));
    return assets;
}

CombatAssets::References GameAssets::CombatReferences() const {
    const CatalogReferences catalogReferences = References();
    CombatAssets::References references;
    references.isPoolKey = catalogReferences.isKnownPoolKey;
    references.isSprite = catalogReferences.isKnownPicture;
    references.isEnemy = [this](std::string_view id) { return catalog.FindEnemy(id) != nullptr; };
    return references;
}

CatalogReferences GameAssets::References() const {
    Corvane::Brasswing::CatalogReferences references;
    references.isKnownPicture = [](std::string_view picture) { return engine::SpriteCatalog::Contains(picture); };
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
    if (const char* fromEnvironment = std::getenv("BRASSWING_ASSETS"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return BRASSWING_DEFAULT_ASSETS;
}

}  // namespace Corvane::Brasswing
