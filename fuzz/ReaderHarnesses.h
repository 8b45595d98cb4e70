#pragma once

#include "engine/platform/PlatformServices.h"
#include "fuzz/ScratchFolder.h"
#include "scenes/GameAssets.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Brasswing {

// Every reader of outside bytes, driven by arbitrary input the way the game drives it:
// the save document through the data scene's start-up, the player's store file, each kind
// of authored file through its loader (with the references the rest of the project's
// assets give it), and input scripts. The fuzzers call Read once per input; the normal
// tests replay the regression inputs through the same calls.
//
// A read either accepts the input (true) or refuses it with the reader's documented error
// (false: an engine::AssetError for authored files; a logged, recovered problem for the
// save; a ReplayError for replays). Anything else escaping, a crash or a sanitizer report is a fault of the reader.
//
// Needs a Runtime made by GameRuntime for as long as it lives.
//   ReaderHarnesses harnesses(GameAssets::DefaultFolder());
//   harnesses.Read("guns", text);
class ReaderHarnesses {
public:
    using Reader = bool (ReaderHarnesses::*)(std::string_view input);
    struct Harness {
        std::string_view name;
        // The file of the asset folder the input stands in for; empty when none does.
        std::string_view assetFile;
        Reader read;
    };

    // Loads the asset folder once; its files are the context every authored input is
    // read in (a fuzzed guns.json next to the real sprites and pools).
    explicit ReaderHarnesses(const std::filesystem::path& assetFolder);

    static std::span<const Harness> All();
    // Null for an unknown name.
    static const Harness* Find(std::string_view name);

    bool Read(const Harness& harness, std::string_view input);
    // Throws std::invalid_argument for an unknown name.
    bool Read(std::string_view harnessName, std::string_view input);

private:
    // Writes the input over one file of the scratch asset copy, runs the load and puts the
    // project's file back, so every read starts from the same folder.
    template <typename Load>
    bool ReadInPlaceOf(std::string_view assetFile, std::string_view input, const Load& load);

    bool ReadCatalogFile(std::string_view file, std::string_view input);
    bool ReadEconomy(std::string_view input);
    bool ReadGuns(std::string_view input);
    bool ReadSkills(std::string_view input);
    bool ReadShield(std::string_view input);
    bool ReadEnemies(std::string_view input);
    bool ReadQuests(std::string_view input);
    bool ReadLevels(std::string_view input);
    bool ReadPools(std::string_view input);
    bool ReadWaveTemplate(std::string_view input);
    bool ReadEnemySets(std::string_view input);
    bool ReadCombat(std::string_view input);
    bool ReadUnits(std::string_view input);
    bool ReadBoosters(std::string_view input);
    bool ReadBoard(std::string_view input);
    bool ReadCollectedSkills(std::string_view input);
    bool ReadDisplay(std::string_view input);
    bool ReadSprites(std::string_view input);
    bool ReadAnimator(std::string_view input);
    bool ReadUiLayout(std::string_view input);
    bool ReadDialogs(std::string_view input);
    bool ReadSounds(std::string_view input);
    bool ReadMusic(std::string_view input);
    bool ReadSoundTable(std::string_view input);
    bool ReadVfx(std::string_view input);
    bool ReadSceneFlow(std::string_view input);
    bool ReadAds(std::string_view input);
    bool ReadCoinPacks(std::string_view input);
    bool ReadCoinShop(std::string_view input);
    bool ReadSoundFolder(std::string_view file, std::string_view input);
    static std::vector<std::pair<std::string, std::string>> NamedClipRecipes(const std::filesystem::path& folder);
    // The project's clips, read once.
    const std::set<std::string>& ClipRecipes(const std::filesystem::path& folder);
    bool ReadInputScript(std::string_view input);
    bool ReadReplay(std::string_view input);
    bool ReadSaveDocument(std::string_view input);
    bool ReadStoreFile(std::string_view input);
    bool ReadPaymentAnswer(std::string_view input);
    bool ReadPaymentSettings(std::string_view input);
    bool StartFromDocument(std::string_view document, std::string& saved);

    // The game's wall clock stands still: an input reads the same in every run (a finding
    // replays as found), and a start leaves the same document behind for the same input.
    engine::PlatformServices m_platform;
    std::filesystem::path m_assetFolder;
    std::shared_ptr<const GameAssets> m_assets;
    ScratchFolder m_scratch;
    // The project's bytes of each file an input was written over, to put back.
    std::map<std::string, std::string, std::less<>> m_originals;
    std::set<std::string> m_projectClipRecipes;
    // Documents the game saved that were already read back without a problem.
    std::set<std::string, std::less<>> m_savesReadBack;
    std::size_t m_savesReadBackBytes = 0;
};

}  // namespace Corvane::Brasswing
