#pragma once

#include "engine/core/EngineSystem.h"
#include "replay/ReplayFile.h"

#include <cstdint>
#include <functional>

namespace Corvane::Brasswing {

// Records a run as it is played: register it with the application after the input
// system, and each frame it keeps the input events of the frame and the game's state
// fingerprint (every ReplayFile::kCheckpointFrames frames, and the last frame's at the end).
class ReplayRecorder final : public engine::EngineSystem {
public:
    using Fingerprint = std::function<std::uint64_t()>;

    // start holds what the run starts from; its events and checkpoints are replaced.
    ReplayRecorder(ReplayFile start, Fingerprint fingerprint);

    void PollInput() override;
    void EndOfFrame() override;

    // The recording of every frame run so far.
    ReplayFile Finish() const;
    int framesRecorded() const { return m_file.frames; }

private:
    ReplayFile m_file;
    Fingerprint m_fingerprint;
    std::uint64_t m_lastHash = 0;
};

}  // namespace Corvane::Brasswing
