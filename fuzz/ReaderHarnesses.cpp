#include "fuzz/ReaderHarnesses.h"

#include "data/CatalogLoader.h"
#include "data/Pref.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/platform/ManualClock.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/ObjectPoolerLoader.h"
#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayInputSource.h"
#include "scenes/DataScene.h"
#include "store/AdAssets.h"
#include "store/PaymentAnswer.h"
#include "store/PaymentSettings.h"
#include "store/StoreScreenAssets.h"
#include "ui/IAPSO.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Brasswing {

namespace {

// Inside the scratch folder: "assets" is a copy of the project's folder the authored inputs
// are written into; the other folders hold only the file a folder loader is given.
constexpr std::string_view kAssetCopy = "assets";
constexpr std::string_view kWaveFolder = "waves";
constexpr std::string_view kWaveTemplateFile = "level_fuzz.json";
constexpr std::string_view kEnemySetFolder = "enemy_sets";
constexpr std::string_view kSpriteFolder = "sprites";
constexpr std::string_view kStoreFolder = "store";
constexpr std::string_view kPaymentFolder = "payments";

// A script is played for a few frames: enough to turn its first steps into input, few
// enough that a script of late frames costs nothing.
constexpr int kScriptFramesPlayed = 8;

// The moment the game's wall clock shows while inputs are read.
constexpr engine::Clock::sys_milliseconds kWallClock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} +
                                                     std::chrono::hours{12}};

// Saved documents known to read back, kept to a bound so a long run's memory stays flat.
constexpr std::size_t kSavesReadBackBytes = 1 << 20;

// Runs a load that reports bad input with AssetError: refused input reads as false.
template <typename Load>
bool Accepts(const Load& load) {
    try {
        load();
        return true;
    } catch (const engine::AssetError&) {
        return false;
    }
}

}  // namespace

ReaderHarnesses::ReaderHarnesses(const std::filesystem::path& assetFolder)
    : m_platform({}, std::make_shared<engine::ManualClock>(kWallClock)),
      m_assetFolder(assetFolder),
      m_assets(std::make_shared<const GameAssets>(GameAssets::Load(assetFolder))) {
    m_platform.MakeCurrent();
    m_scratch.CopyIn(assetFolder, kAssetCopy);
    m_scratch.CopyIn(assetFolder / "waves" / Vornhold::Vorn_WaveAssets::kEnemySetsFile,
                     std::filesystem::path(kWaveFolder) / Vornhold::Vorn_WaveAssets::kEnemySetsFile);
}

std::span<const ReaderHarnesses::Harness> ReaderHarnesses::All() {
    using Reads = ReaderHarnesses;
    static constexpr std::array kHarnesses{
        Reads::Harness{"economy", "economy.json", &Reads::ReadEconomy},
        Reads::Harness{"guns", "guns.json", &Reads::ReadGuns},
        Reads::Harness{"skills", "skills.json", &Reads::ReadSkills},
        Reads::Harness{"shield", "shield.json", &Reads::ReadShield},
        Reads::Harness{"enemies", "enemies.json", &Reads::ReadEnemies},
        Reads::Harness{"quests", "quests.json", &Reads::ReadQuests},
        Reads::Harness{"levels", "levels.json", &Reads::ReadLevels},
        Reads::Harness{"pools", "pools.json", &Reads::ReadPools},
        Reads::Harness{"waves", "waves/level_19.json", &Reads::ReadWaveTemplate},
        Reads::Harness{"enemy_sets", "waves/enemy_sets.json", &Reads::ReadEnemySets},
        Reads::Harness{"combat", "combat.json", &Reads::ReadCombat},
        Reads::Harness{"units", "units.json", &Reads::ReadUnits},
        Reads::Harness{"boosters", "boosters.json", &Reads::ReadBoosters},
        Reads::Harness{"board", "board.json", &Reads::ReadBoard},
        Reads::Harness{"collected_skills", "collected_skills.json", &Reads::ReadCollectedSkills},
        Reads::Harness{"display", "display.json", &Reads::ReadDisplay},
        Reads::Harness{"sprites", "sprites/units.json", &Reads::ReadSprites},
        Reads::Harness{"animators", "animators/enemy.json", &Reads::ReadAnimator},
        Reads::Harness{"ui_layout", "ui/example_panel.json", &Reads::ReadUiLayout},
        Reads::Harness{"dialogs", DialogTypesSO::kFileName, &Reads::ReadDialogs},
        Reads::Harness{"sounds", "sounds/sounds.json", &Reads::ReadSounds},
        Reads::Harness{"music", "sounds/music.json", &Reads::ReadMusic},
        Reads::Harness{"sound_table", "sounds/sound_table.json", &Reads::ReadSoundTable},
        Reads::Harness{"vfx", VFXAssets::kFileName, &Reads::ReadVfx},
        Reads::Harness{"scene_flow", SceneFlowAssets::kFileName, &Reads::ReadSceneFlow},
        Reads::Harness{"ads", AdAssets::kFileName, &Reads::ReadAds},
        Reads::Harness{"coin_packs", "ui/iap.json", &Reads::ReadCoinPacks},
        Reads::Harness{"coin_shop", StoreScreenAssets::kFileName, &Reads::ReadCoinShop},
        Reads::Harness{"input_script", "", &Reads::ReadInputScript},
        Reads::Harness{"replay", "", &Reads::ReadReplay},
        Reads::Harness{"save_document", "", &Reads::ReadSaveDocument},
        Reads::Harness{"store_file", "", &Reads::ReadStoreFile},
        Reads::Harness{"payment_answer", "", &Reads::ReadPaymentAnswer},
        Reads::Harness{"payment_settings", "", &Reads::ReadPaymentSettings},
    };
    return kHarnesses;
}

const ReaderHarnesses::Harness* ReaderHarnesses::Find(std::string_view name) {
    for (const Harness& harness : All()) {
        if (harness.name == name) return &harness;
    }
    return nullptr;
}

bool ReaderHarnesses::Read(const Harness& harness, std::string_view input) { return (this->*harness.read)(input); }

bool ReaderHarnesses::Read(std::string_view harnessName, std::string_view input) {
    const Harness* harness = Find(harnessName);
    if (harness == nullptr) throw std::invalid_argument("no reader harness named " + std::string(harnessName));
    return Read(*harness, input);
}

template <typename Load>
bool ReaderHarnesses::ReadInPlaceOf(std::string_view assetFile, std::string_view input, const Load& load) {
    const std::filesystem::path file = std::filesystem::path(kAssetCopy) / assetFile;
    auto original = m_originals.find(assetFile);
    if (original == m_originals.end())
        original =
            m_originals.emplace(std::string(assetFile), ScratchFolder::ReadFile(m_assetFolder / assetFile)).first;
    m_scratch.Write(file, input);
    struct Restore {
        const ScratchFolder& scratch;
        const std::filesystem::path& file;
        const std::string& bytes;
        ~Restore() { scratch.Write(file, bytes); }
    } restore{m_scratch, file, original->second};
    return Accepts([&] { load(m_scratch / file); });
}

// Only the file the input stands in for is read: no catalog file's checks look at another.
bool ReaderHarnesses::ReadCatalogFile(std::string_view file, std::string_view input) {
    return ReadInPlaceOf(file, input, [this, file](const std::filesystem::path&) {
        CatalogAssets catalog;
        CatalogLoader::LoadFile(m_scratch / kAssetCopy, file, catalog, m_assets->References());
    });
}

bool ReaderHarnesses::ReadEconomy(std::string_view input) { return ReadCatalogFile("economy.json", input); }
bool ReaderHarnesses::ReadGuns(std::string_view input) { return ReadCatalogFile("guns.json", input); }
bool ReaderHarnesses::ReadSkills(std::string_view input) { return ReadCatalogFile("skills.json", input); }
bool ReaderHarnesses::ReadShield(std::string_view input) { return ReadCatalogFile("shield.json", input); }
bool ReaderHarnesses::ReadEnemies(std::string_view input) { return ReadCatalogFile("enemies.json", input); }
bool ReaderHarnesses::ReadQuests(std::string_view input) { return ReadCatalogFile("quests.json", input); }
bool ReaderHarnesses::ReadLevels(std::string_view input) { return ReadCatalogFile("levels.json", input); }

bool ReaderHarnesses::ReadPools(std::string_view input) {
    return ReadInPlaceOf("pools.json", input,
                         [](const std::filesystem::path& file) { Vessik::ObjectPoolerLoader::Load(file); });
}

// The template is read next to the project's enemy sets, which it may name.
bool ReaderHarnesses::ReadWaveTemplate(std::string_view input) {
    m_scratch.Write(std::filesystem::path(kWaveFolder) / kWaveTemplateFile, input);
    return Accepts([this] {
        Vornhold::Vorn_WaveAssets::Load(m_scratch / kWaveFolder, Vornhold::Vorn_WaveAssets::KnownTo(m_assets->poolers));
    });
}

bool ReaderHarnesses::ReadEnemySets(std::string_view input) {
    m_scratch.Write(std::filesystem::path(kEnemySetFolder) / Vornhold::Vorn_WaveAssets::kEnemySetsFile, input);
    return Accepts([this] {
        Vornhold::Vorn_WaveAssets::Load(m_scratch / kEnemySetFolder,
                                        Vornhold::Vorn_WaveAssets::KnownTo(m_assets->poolers));
    });
}

bool ReaderHarnesses::ReadCombat(std::string_view input) {
    return ReadInPlaceOf(CombatAssets::kFileName, input, [this](const std::filesystem::path& file) {
        CombatAssets::Load(file, m_assets->CombatReferences());
    });
}

bool ReaderHarnesses::ReadUnits(std::string_view input) {
    return ReadInPlaceOf(UnitAssets::kFile, input, [this](const std::filesystem::path& file) {
        const CatalogReferences references = m_assets->References();
        const int unitTypes =
            m_assets->catalog.gunShop ? static_cast<int>(m_assets->catalog.gunShop->gunStats.size()) : 0;
        UnitAssets::Load(file.parent_path(), unitTypes, references.isKnownPoolKey, references.isKnownPicture);
    });
}

bool ReaderHarnesses::ReadBoosters(std::string_view input) {
    return ReadInPlaceOf(BoosterAssets::kFileName, input, [this](const std::filesystem::path& file) {
        BoosterAssets::Load(file, m_assets->References().isKnownPicture);
    });
}

bool ReaderHarnesses::ReadBoard(std::string_view input) {
    return ReadInPlaceOf(BoardAssets::kFileName, input,
                         [](const std::filesystem::path& file) { BoardAssets::Load(file); });
}

bool ReaderHarnesses::ReadCollectedSkills(std::string_view input) {
    return ReadInPlaceOf(CollectedSkillAssets::kFileName, input, [this](const std::filesystem::path& file) {
        const CatalogReferences references = m_assets->References();
        CollectedSkillAssets::Load(file, {references.isKnownPoolKey, references.isKnownPicture});
    });
}

// Relative font paths are taken from the file's folder: the copy holds the same fonts.
bool ReaderHarnesses::ReadDisplay(std::string_view input) {
    return ReadInPlaceOf("display.json", input,
                         [](const std::filesystem::path& file) { engine::DisplaySettings::Load(file); });
}

// A sprite file read on its own: the game's folder load reads each file the same way and
// resolves names across them afterwards. A refused file leaves the catalog as it was; an
// accepted one replaces it, which no other harness of this process looks at.
bool ReaderHarnesses::ReadSprites(std::string_view input) {
    m_scratch.Write(std::filesystem::path(kSpriteFolder) / "sprites.json", input);
    return Accepts([this] { engine::SpriteCatalog::Load(m_scratch / kSpriteFolder); });
}

bool ReaderHarnesses::ReadAnimator(std::string_view input) {
    return ReadInPlaceOf("animators/enemy.json", input,
                         [](const std::filesystem::path& file) { engine::AnimatorController::Load(file); });
}

// A layout is read against the game's sprite catalog, then built under a canvas and thrown
// away: the build meets whatever the checks let through.
bool ReaderHarnesses::ReadUiLayout(std::string_view input) {
    return ReadInPlaceOf("ui/example_panel.json", input, [](const std::filesystem::path& file) {
        const engine::UiElementSpec spec = engine::UiLayoutLoader::Read(file);
        engine::UiLayoutLoader::Instantiate(spec, nullptr);
        engine::World::Get().DestroyScenesWhere([](int) { return true; });
    });
}

// The list next to the project's layouts, which it names.
bool ReaderHarnesses::ReadDialogs(std::string_view input) {
    return ReadInPlaceOf(DialogTypesSO::kFileName, input,
                         [](const std::filesystem::path& file) { DialogTypesSO::Load(file); });
}

// The clip library is read as the game reads it and every clip the input changed is
// rendered, as playing each once would: a recipe must be refused when read, not by running
// out of memory or time when first heard. The project's own clips, rendered by the tests
// already, are left out: rendering them for every input would be most of the work.
bool ReaderHarnesses::ReadSoundFolder(std::string_view file, std::string_view input) {
    return ReadInPlaceOf(file, input, [this](const std::filesystem::path& written) {
        const std::filesystem::path folder = written.parent_path();
        const std::shared_ptr<const engine::SoundLibrary> library = engine::SoundLibrary::Load(folder);
        const std::set<std::string> project = ClipRecipes(m_assetFolder / "sounds");
        for (const auto& [name, recipe] : NamedClipRecipes(folder))
            if (!project.contains(recipe))
                if (const auto clip = library->Find(name)) clip->frames();
    });
}

// Each clip of a sounds folder as "<sample rate> <its JSON>", by clip name; a clip that is
// not an object with a text name is left out (the library refused it already).
std::vector<std::pair<std::string, std::string>> ReaderHarnesses::NamedClipRecipes(
    const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> clips;
    for (const auto& [fileName, listName] : {std::pair{"sounds.json", "sounds"}, std::pair{"music.json", "tracks"}}) {
        const nlohmann::json document =
            nlohmann::json::parse(ScratchFolder::ReadFile(folder / fileName), nullptr, false);
        if (!document.is_object() || !document.contains(listName) || !document[listName].is_array()) continue;
        const std::string rate = document.value("sampleRate", nlohmann::json()).dump();
        for (const nlohmann::json& clip : document[listName])
            if (clip.is_object() && clip.contains("name") && clip["name"].is_string())
                clips.emplace_back(clip["name"].get<std::string>(), rate + " " + clip.dump());
    }
    return clips;
}

const std::set<std::string>& ReaderHarnesses::ClipRecipes(const std::filesystem::path& folder) {
    if (m_projectClipRecipes.empty())
        for (auto& named : NamedClipRecipes(folder)) m_projectClipRecipes.insert(std::move(named.second));
    return m_projectClipRecipes;
}

bool ReaderHarnesses::ReadSounds(std::string_view input) { return ReadSoundFolder("sounds/sounds.json", input); }
bool ReaderHarnesses::ReadMusic(std::string_view input) { return ReadSoundFolder("sounds/music.json", input); }

// The table of which clip each game event plays, checked against the project's library as
// the game loaded it.
bool ReaderHarnesses::ReadSoundTable(std::string_view input) {
    return ReadInPlaceOf("sounds/sound_table.json", input, [this](const std::filesystem::path& file) {
        AudioAssets::ReadTable(file, *m_assets->audio->library);
    });
}

bool ReaderHarnesses::ReadVfx(std::string_view input) {
    return ReadInPlaceOf(VFXAssets::kFileName, input, [this](const std::filesystem::path& file) {
        VFXAssets::Load(file, [combat = m_assets->combat](std::string_view name) {
            const auto named = [name](const auto& effect) { return effect.id == name; };
            return std::any_of(combat->effects.begin(), combat->effects.end(), named) ||
                   std::any_of(combat->explosions.begin(), combat->explosions.end(), named);
        });
    });
}

bool ReaderHarnesses::ReadSceneFlow(std::string_view input) {
    return ReadInPlaceOf(SceneFlowAssets::kFileName, input,
                         [](const std::filesystem::path& file) { SceneFlowAssets::Load(file); });
}

bool ReaderHarnesses::ReadAds(std::string_view input) {
    return ReadInPlaceOf(AdAssets::kFileName, input, [](const std::filesystem::path& file) { AdAssets::Load(file); });
}

bool ReaderHarnesses::ReadCoinPacks(std::string_view input) {
    return ReadInPlaceOf("ui/iap.json", input, [](const std::filesystem::path& file) { IAPSO::Load(file); });
}

// The payment screen next to the project's layouts, its prices checked against the
// project's coin packs.
bool ReaderHarnesses::ReadCoinShop(std::string_view input) {
    return ReadInPlaceOf(StoreScreenAssets::kFileName, input, [this](const std::filesystem::path&) {
        StoreScreenAssets::Load(m_scratch / kAssetCopy, m_assets->dialogs->coinPacks.get());
    });
}

bool ReaderHarnesses::ReadInputScript(std::string_view input) {
    m_scratch.Write("demo.input", input);
    engine::ScriptedInputSource script;
    if (!Accepts([&] { script.LoadFile(m_scratch / "demo.input"); })) return false;
    engine::InputState state;
    for (int frame = 0; frame < kScriptFramesPlayed; ++frame) {
        state.BeginFrame();
        script.Poll(state);
    }
    return true;
}

// A replay file as --replay reads it, its first frames' events then fed to the input.
bool ReaderHarnesses::ReadReplay(std::string_view input) {
    m_scratch.Write("run.replay", input);
    ReplayFile replay;
    try {
        replay = ReplayFile::Load(m_scratch / "run.replay");
    } catch (const ReplayError&) {
        return false;
    }
    ReplayInputSource source(std::move(replay.events));
    engine::InputState state;
    for (int frame = 0; frame < kScriptFramesPlayed; ++frame) {
        state.BeginFrame();
        source.Poll(state);
    }
    return true;
}

// The document as the player's store holds it, loaded by the data scene's start-up (the
// save data, then the catalog's reconciliation, boosters, quests and chests), which saves
// it back. Whatever the input, a document the game stores in its place must read back
// without a problem at the next start: anything else loses progress.
bool ReaderHarnesses::ReadSaveDocument(std::string_view input) {
    std::string saved;
    const bool accepted = StartFromDocument(input, saved);
    // Most inputs are refused and leave the same fresh document behind: one read-back of
    // each document the game saved is enough.
    if (saved == input || m_savesReadBack.contains(saved)) return accepted;
    std::string savedAgain;
    if (!StartFromDocument(saved, savedAgain))
        throw std::logic_error("the game saved a document it cannot read back (" + std::to_string(saved.size()) +
                               " bytes): " + saved.substr(0, 300));
    m_savesReadBackBytes += saved.size();
    if (m_savesReadBackBytes > kSavesReadBackBytes) {
        m_savesReadBack.clear();
        m_savesReadBackBytes = saved.size();
    }
    m_savesReadBack.insert(std::move(saved));
    return accepted;
}

// One start of the data scene on a store holding the document; true when it was read
// without a problem (no backup of it was needed). saved is the document afterwards.
bool ReaderHarnesses::StartFromDocument(std::string_view document, std::string& saved) {
    std::unique_ptr<engine::Prefs> previous = engine::Prefs::SetShared(engine::Prefs::InMemory());
    Pref::SetGameData(document);
    Pref::SetIsFirstTime(false);
    // The pools build objects and read nothing saved.
    GameAssets withoutPools = *m_assets;
    withoutPools.poolers.clear();
    DataScene::Build(withoutPools);
    engine::HeadlessRunner(1.0 / 30.0).RunFrames(1);
    const bool accepted = !engine::Prefs::Shared().HasKey(Pref::GameDataBackupKey);
    saved = Pref::GameData();
    engine::World::Get().DestroyScenesWhere([](int) { return true; });
    engine::Prefs::SetShared(std::move(previous));
    return accepted;
}

// The store file as found in the data folder: a damaged or foreign one is set aside and
// whatever can be read is carried over into a fresh store.
bool ReaderHarnesses::ReadStoreFile(std::string_view input) {
    const std::filesystem::path folder = m_scratch / kStoreFolder;
    std::filesystem::remove_all(folder);
    m_scratch.Write(std::filesystem::path(kStoreFolder) / engine::Prefs::FileName, input);
    // As the game makes its data folder: private, so the store has nothing to warn about.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    const std::unique_ptr<engine::Prefs> store = engine::Prefs::Open(folder);
    const std::string document = store->GetString(engine::Prefs::DocumentKey);
    store->SetString(engine::Prefs::DocumentKey, document);
    return store->SetAsideFile().empty();
}

// An answer of the payment service, read field by field as the payment client reads it.
bool ReaderHarnesses::ReadPaymentAnswer(std::string_view input) {
    PaymentAnswer answer;
    const bool parsed = answer.Parse(input);
    long long state = 0;
    for (const std::string_view field : {"status", "data.step", "data.order_no", "data.url"}) (void)answer.Text(field);
    (void)answer.Integer("data.status", state);
    return parsed;
}

// The payment settings file as found in the configuration folder (private, as it must be).
bool ReaderHarnesses::ReadPaymentSettings(std::string_view input) {
    const std::filesystem::path folder = m_scratch / kPaymentFolder;
    std::filesystem::remove_all(folder);
    m_scratch.Write(std::filesystem::path(kPaymentFolder) / PaymentSettings::kFileName, input);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    std::filesystem::permissions(folder / PaymentSettings::kFileName,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    return PaymentSettings::Load(folder, nullptr).available();
}

}  // namespace Corvane::Brasswing
