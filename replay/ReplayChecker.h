#pragma once

#include "engine/core/EngineSystem.h"
#include "replay/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Brasswing {

// Checks a replay as it plays: at the end of every frame that has a recorded fingerprint it
// takes the game's own and compares them. The first that differs stops the run, as does
// the recording's last frame.
class ReplayChecker final : public engine::EngineSystem {
public:
    using Fingerprint = std::function<std::uint64_t()>;

    struct Divergence {
        int frame = 0;
        std::uint64_t recorded = 0;
        std::uint64_t replayed = 0;
    };

    ReplayChecker(std::vector<ReplayFile::Checkpoint> checkpoints, int frames, Fingerprint fingerprint);

    void EndOfFrame() override;

    // The first frame whose state differs from the recording; none while all agree.
    const std::optional<Divergence>& divergence() const { return m_divergence; }
    int framesPlayed() const { return m_frame; }
    int checkpointsPassed() const { return static_cast<int>(m_next) - (m_divergence ? 1 : 0); }
    int checkpointCount() const { return static_cast<int>(m_checkpoints.size()); }
    // Whether every recorded frame was played and matched.
    bool complete() const { return !m_divergence && m_frame >= m_frames && m_next == m_checkpoints.size(); }

private:
    std::vector<ReplayFile::Checkpoint> m_checkpoints;
    int m_frames;
    Fingerprint m_fingerprint;
    std::size_t m_next = 0;
    int m_frame = 0;
    std::optional<Divergence> m_divergence;
};

}  // namespace Corvane::Brasswing
