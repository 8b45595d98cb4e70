/*
 * Builds the table of a game's clips from its two JSON files. Load reads each entry into a recipe
 * or track, adds its render size to a running total, and wraps it in a deferred clip whose closure
 * owns the recipe. Nothing is synthesised while loading; the closure runs when samples are first
 * asked for. Add files the clip under its name and lists that name with the sounds or the tunes.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/Synthesiser.h"
#include "engine/storage/JsonFileReader.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 96000;

// Every clip rendered is kept for the rest of the run, and rendering all of them once must
// stay a matter of seconds: the library as a whole is bounded as each clip is.
constexpr double kMostLibraryFrames = 33'554'432.0;

// Counts a clip's render into the library's; the clip's name node takes the blame.
void CountRender(const JsonNode& node, const Synthesiser::RenderSize& size, Synthesiser::RenderSize& total) {
    // Four clips holding 2^23 frames each reach exactly 2^25 and pass; one more frame held by a
    // later clip fails. Held and computed frames are limited separately.
    total.heldFrames += size.heldFrames;
    total.computedFrames += size.computedFrames;
    if (total.heldFrames <= kMostLibraryFrames && total.computedFrames <= kMostLibraryFrames) return;
    node.Fail(fmt::format("the sounds and tunes up to this one would take more than {:.0f} samples to render",
                          kMostLibraryFrames));
}

}  // namespace

std::shared_ptr<const SoundLibrary> SoundLibrary::Load(const std::filesystem::path& folder) {
    auto library = std::make_shared<SoundLibrary>();
    // One total runs through both files, so tunes are counted on top of the sounds.
    Synthesiser::RenderSize total;

    const JsonFileReader sounds(folder / "sounds.json");
    const int soundRate = sounds.Root()["sampleRate"].AsInt(kLowestRate, kHighestRate);
    for (const JsonNode& node : sounds.Root()["sounds"].Items()) {
        SoundRecipe recipe = SoundRecipeReader::ReadSound(node, soundRate);
        CountRender(node, Synthesiser::SizeOf(recipe, soundRate), total);
        // Copied before the call, because the closure moves recipe away and the order in which
        // arguments are evaluated is not fixed.
        const std::string name = recipe.name;
        library->Add(node["name"],
                     AudioClip::Deferred(name, soundRate, 1,
                                         [recipe = std::move(recipe), soundRate] {
                                             return Synthesiser::RenderSound(recipe, soundRate);
                                         }),
                     library->m_soundNames);
    }

    const JsonFileReader music(folder / "music.json");
    // Each file has its own rate, so sounds and tunes may differ.
    const int musicRate = music.Root()["sampleRate"].AsInt(kLowestRate, kHighestRate);
    for (const JsonNode& node : music.Root()["tracks"].Items()) {
        MusicTrack track = SoundRecipeReader::ReadTrack(node, musicRate);
        CountRender(node, Synthesiser::SizeOf(track, musicRate), total);
        // Copied ahead of the move, as for the sounds.
        const std::string name = track.name;
        library->Add(node["name"],
                     AudioClip::Deferred(
                         name, musicRate, 1,
                         [track = std::move(track), musicRate] { return Synthesiser::RenderMusic(track, musicRate); }),
                     library->m_musicNames);
    }
    return library;
}

std::shared_ptr<const AudioClip> SoundLibrary::Find(std::string_view name) const {
    // The map's std::less<> compares a string_view directly, so no temporary string is built.
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? nullptr : found->second;
}

void SoundLibrary::Add(const JsonNode& nameNode, std::shared_ptr<const AudioClip> clip,
                       std::vector<std::string>& names) {
    // Both files share m_clips, so a tune cannot take a sound's name either. Checked before names
    // grows, which keeps the name lists and the map in step.
    nameNode.Check(!m_clips.contains(clip->name()), "the name '" + clip->name() + "' is used twice");
    names.push_back(clip->name());
    m_clips.emplace(clip->name(), std::move(clip));
}

}  // namespace engine
