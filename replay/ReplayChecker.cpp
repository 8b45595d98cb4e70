/*
 * Steps through the checkpoints along with the frames, m_next being the first not yet dealt with,
 * and quits at a mismatch or the last frame.
 */
#include "replay/ReplayChecker.h"

#include "engine/core/Application.h"

namespace Corvane::Brasswing {

ReplayChecker::ReplayChecker(std::vector<ReplayFile::Checkpoint> checkpoints, int frames, Fingerprint fingerprint)
    : m_checkpoints(std::move(checkpoints)), m_frames(frames), m_fingerprint(std::move(fingerprint)) {}

void ReplayChecker::EndOfFrame() {
    if (m_divergence) return;
    ++m_frame;
    for (; m_next < m_checkpoints.size() && m_checkpoints[m_next].frame <= m_frame; ++m_next) {
        const ReplayFile::Checkpoint& checkpoint = m_checkpoints[m_next];
        if (checkpoint.frame < m_frame) continue;
        const std::uint64_t replayed = m_fingerprint();
        if (replayed != checkpoint.hash) {
            m_divergence = Divergence{m_frame, checkpoint.hash, replayed};
            // The failed checkpoint counts as taken, and checkpointsPassed() subtracts it: a
            // mismatch at the third gives 3 - 1 = 2.
            ++m_next;
            engine::Application::Quit();
            return;
        }
    }
    if (m_frame >= m_frames) engine::Application::Quit();
}

}  // namespace Corvane::Brasswing
