/*
 * Turns the sounds folder into a clip library and a table of clips found in it. Load fills the
 * library first because ReadTable resolves each clip name against it. ReadTable refuses unknown
 * members before it reads any, then takes single clips through ReadOptionalClip and lists through
 * ReadClips, both of which end in ReadClip. A failed check ends the load with an exception, so a
 * caller never receives a half-filled table.
 */
#include "audio/AudioAssets.h"

#include "engine/storage/JsonFileReader.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace Corvane::Brasswing {
namespace {

// Keep in step with ReadTable: a member read there but missing here makes a file that uses it
// refused, and one listed only here is accepted and ignored.
constexpr std::string_view kMembers[] = {"gameOver",    "levelCompleted", "upgradeSuccess", "buySuccess", "buyBooster",
                                         "gunUnlocked", "reward",         "btnClick",       "bgms",       "menus"};

// A misspelt member would leave its event silent without a word.
void RefuseUnknownMembers(const engine::JsonNode& root) {
    // Checked before the loop, so that a root of the wrong type is reported as such and not as an
    // unknown member.
    root.Check(root.Value().is_object(), "expected an object");
    for (const auto& member : root.Value().items()) {
        const bool known = std::find(std::begin(kMembers), std::end(kMembers), member.key()) != std::end(kMembers);
        root.Check(known, "unknown member '" + member.key() + "'");
    }
}

AudioSO::Clip ReadClip(const engine::JsonNode& node, const engine::SoundLibrary& library) {
    const std::string name = node.AsString();
    AudioSO::Clip clip = library.Find(name);
    // Raised on the name's own node, so the error points at the exact list element.
    node.Check(clip != nullptr, "no sound named '" + name + "' in sounds.json or music.json");
    return clip;
}

AudioSO::Clip ReadOptionalClip(const engine::JsonNode& root, std::string_view member,
                               const engine::SoundLibrary& library) {
    return root.Has(member) ? ReadClip(root[member], library) : nullptr;
}

std::vector<AudioSO::Clip> ReadClips(const engine::JsonNode& root, std::string_view member,
                                     const engine::SoundLibrary& library) {
    // File order and duplicates are kept. With "a", "a", "b" in bgms, two of the three slots
    // AudioBase draws from hold "a".
    std::vector<AudioSO::Clip> clips;
    if (!root.Has(member)) return clips;
    for (const engine::JsonNode& item : root[member].Items()) clips.push_back(ReadClip(item, library));
    return clips;
}

}  // namespace

std::shared_ptr<const AudioAssets> AudioAssets::Load(const std::filesystem::path& soundsFolder) {
    auto assets = std::make_shared<AudioAssets>();
    assets->library = engine::SoundLibrary::Load(soundsFolder);
    assets->table = ReadTable(soundsFolder / "sound_table.json", *assets->library);
    return assets;
}

std::shared_ptr<const AudioSO> AudioAssets::ReadTable(const std::filesystem::path& tableFile,
                                                      const engine::SoundLibrary& library) {
    const engine::JsonFileReader reader(tableFile);
    const engine::JsonNode root = reader.Root();
    RefuseUnknownMembers(root);
    auto table = std::make_shared<AudioSO>();
    table->gameOver = ReadOptionalClip(root, "gameOver", library);
    table->levelCompleted = ReadOptionalClip(root, "levelCompleted", library);
    table->upgradeSuccess = ReadOptionalClip(root, "upgradeSuccess", library);
    table->buySuccess = ReadOptionalClip(root, "buySuccess", library);
    table->buyBooster = ReadOptionalClip(root, "buyBooster", library);
    table->gunUnlocked = ReadOptionalClip(root, "gunUnlocked", library);
    table->reward = ReadOptionalClip(root, "reward", library);
    table->btnClick = ReadOptionalClip(root, "btnClick", library);
    table->bgms = ReadClips(root, "bgms", library);
    table->menus = ReadClips(root, "menus", library);
    return table;
}

}  // namespace Corvane::Brasswing
