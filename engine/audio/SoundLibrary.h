#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/storage/JsonNode.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every clip of a game, by name: the sound effects of <folder>/sounds.json and the tunes
// of <folder>/music.json, checked when loaded and rendered to PCM when first played.
//   sounds.json: { "sampleRate": 44100, "sounds": [ <sound>, ... ] }
//   music.json:  { "sampleRate": 44100, "tracks": [ <tune>, ... ] }
// (SoundRecipeReader describes a sound and a tune.) A name is used once across both files,
// and all the clips together may take at most 2^25 frames to hold and as many to render.
class SoundLibrary {
public:
    // Throws AssetError naming the file, the JSON path and the problem.
    static std::shared_ptr<const SoundLibrary> Load(const std::filesystem::path& folder);

    // Null when there is no clip of that name.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> SoundNames() const { return m_soundNames; }
    std::vector<std::string> MusicNames() const { return m_musicNames; }

private:
    void Add(const JsonNode& nameNode, std::shared_ptr<const AudioClip> clip, std::vector<std::string>& names);

    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
    std::vector<std::string> m_soundNames;
    std::vector<std::string> m_musicNames;
};

}  // namespace engine
