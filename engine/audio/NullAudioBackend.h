#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The back end of headless and muted runs: nothing is heard, every play and stop is
// written down with its frame, source, clip and volumes, which is what tests read. A long
// muted session keeps only the latest kRecordLimit records, so the record never grows
// without end.
class NullAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, OneShot, Stop };
    struct Record {
        Kind kind = Kind::Play;
        long frame = 0;
        std::string source;
        // Empty for a stop.
        std::string clip;
        float sourceVolume = 1.0f;
        // 1 for Play and Stop.
        float volumeScale = 1.0f;
        bool loop = false;
    };

    void Play(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, bool loop) override;
    void PlayOneShot(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, float volumeScale) override;
    void Stop(const Voice& voice) override;
    void SetVolume(const Voice& voice) override { (void)voice; }
    // A looped sound plays until stopped; the null back end does not follow time, so a
    // sound played once also counts as playing until stopped or replaced.
    bool IsPlaying(std::uint64_t sourceId) const override;
    bool audible() const override { return false; }

    static constexpr std::size_t kRecordLimit = 10000;

    const std::vector<Record>& records() const { return m_records; }
    void Clear() { m_records.clear(); }

private:
    void Add(Record record);

    std::vector<Record> m_records;
    std::unordered_map<std::uint64_t, bool> m_playing;
};

}  // namespace engine
