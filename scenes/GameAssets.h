#pragma once

#include "audio/AudioAssets.h"
#include "board/BoardAssets.h"
#include "combat/CombatAssets.h"
#include "data/CatalogAssets.h"
#include "data/CatalogReferences.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/ui/UiElementSpec.h"
#include "framework/ObjectPooler.h"
#include "level/Vorn_WaveAssets.h"
#include "prefabs/UnitAssets.h"
#include "scenes/SceneFlowAssets.h"
#include "skills/BoosterAssets.h"
#include "skills/CollectedSkillAssets.h"
#include "store/AdAssets.h"
#include "store/StoreScreenAssets.h"
#include "ui/DialogTypesSO.h"
#include "ui/HudLayouts.h"
#include "ui/ShopLayouts.h"
#include "ui/VFXAssets.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// Every authored file of an asset folder, read and checked once at start-up: how the
// game is shown (display.json: logical size, sorting layers, fonts), sprite recipes,
// animator controllers, pools, wave templates, the catalog, the boosters and the board's
// numbers, the sounds, the scene flow's numbers, and what effects do when shown. Later
// checks lean on earlier ones (the catalog's pictures must be known sprites, waves' pool
// keys known pools), so a broken reference is caught before play starts.
class GameAssets {
public:
    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static GameAssets Load(const std::filesystem::path& folder);

    // The project's own asset folder: $BRASSWING_ASSETS if set, else the one the build
    // was made from.
    static std::filesystem::path DefaultFolder();

    // What the catalog's records may refer to: the loaded sprites, pools and wave templates.
    Corvane::Brasswing::CatalogReferences References() const;
    // What combat.json may refer to: pools, sprites and the catalog's enemies.
    Corvane::Brasswing::CombatAssets::References CombatReferences() const;

    std::filesystem::path folder;
    engine::DisplaySettings display;
    std::vector<std::shared_ptr<Corvane::Vessik::ObjectPooler>> poolers;
    std::shared_ptr<const Corvane::Vornhold::Vorn_WaveAssets> waves;
    Corvane::Brasswing::CatalogAssets catalog;
    std::shared_ptr<const Corvane::Brasswing::CombatAssets> combat;
    std::shared_ptr<const Corvane::Brasswing::UnitAssets> units;
    std::shared_ptr<const Corvane::Brasswing::BoosterAssets> boosters;
    Corvane::Brasswing::BoardAssets board;
    Corvane::Brasswing::SceneFlowAssets sceneFlow;
    std::shared_ptr<const Corvane::Brasswing::CollectedSkillAssets> collectedSkills;
    std::shared_ptr<const Corvane::Brasswing::AudioAssets> audio;
    std::shared_ptr<const Corvane::Brasswing::VFXAssets> vfx;
    std::shared_ptr<const Corvane::Brasswing::DialogTypesSO> dialogs;
    std::shared_ptr<const Corvane::Brasswing::AdAssets> ads;
    std::shared_ptr<const StoreScreenAssets> storeScreen;
    // The list of keys the level shows on H.
    engine::UiElementSpec keyHelp;
    std::shared_ptr<const Corvane::Brasswing::ShopLayouts> shopLayouts;
    std::shared_ptr<const Corvane::Brasswing::HudLayouts> hud;
};

}  // namespace Corvane::Brasswing
